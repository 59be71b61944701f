// A level's preparation as it starts: everything its frames would otherwise make or
// read as they go.
#include "game/play/GameManage.h"

#include <algorithm>
#include <vector>

#include "engine/media/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GameSetting.h"
#include "game/kitchen/AnimationCookDonutController.h"
#include "game/kitchen/CupCake.h"
#include "game/kitchen/KitchenStation.h"
#include "game/online/LogEventController.h"
#include "game/play/CoinsEffect.h"
#include "game/play/DishChooser.h"
#include "game/play/ListOrder.h"
#include "game/play/OrderCatalog.h"
#include "game/play/ServingSlot.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/SoundManager.h"

namespace ze {

namespace {
using S = GameSetting;
}  // namespace

// What a level makes while it runs is made as it starts: each customer, its order
// bubble, its face and the coins and labels of its payout, so that no frame of the level
// builds a tree from its file.
namespace {
void PreloadClipsIn(const nlohmann::json& j) {
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    if (!s.empty() && !Resources::ClipFile(s).empty()) AudioSource::Preload(AudioClip{s});
  } else if (j.is_structured()) {
    for (const auto& v : j) PreloadClipsIn(v);
  }
}

// A template made ahead, with the clips it names opened.
void PrepareWithClips(const Template* tpl, int count) {
  GameObject::Prepare(tpl, count);
  GameManage::PreloadClipsOf(tpl);
}
}  // namespace

void GameManage::PreloadClipsOf(const Template* file) {
  if (file) PreloadClipsIn(file->root());
}

void GameManage::PrepareLevel() {
  LanguageManager::EnsureLoaded();
  const int customers = std::clamp(S::CUS_NUM, 0, kMostPreparedCustomers);
  if (!Player.empty())
    for (size_t k = 0; k < Player.size(); ++k) {
      // Customers come in the list's order; one more of each covers a customer bought on.
      PrepareWithClips(Player[k], customers / int(Player.size()) + 1);
    }
  const int r = S::RestaurantOfLevel(S::Num_Levels);
  DishChooser::PrepareSprites(r);
  TweenManager::PrepareSequences(2 * customers + 8, 4);  // the stars' pulses at each payout, the popups
  for (int n = 1; n <= OrderCatalog::Size(r); ++n)
    if (OrderCatalog::Servable(r, n, S::FoodID1, S::FoodID2))
      PrepareWithClips(Resources::LoadTemplate(OrderCatalog::TemplatePath(r, n)), customers);
  for (const char* path : {"Prefab/Expressions", "Prefab/Bonus", "Prefab/gamePlay/TextCoin"})
    PrepareWithClips(Resources::LoadTemplate(path), customers);
  PrepareWithClips(Resources::LoadTemplate("Prefab/Combo"), customers);
  // The kitchen's puffs (a cook starting, a pan burning), the booster's burst on a
  // station, and the continue offers of a level's end.
  for (const char* path : {"cookingSmoke", "burnSmoke"}) PrepareWithClips(Resources::LoadTemplate(path), 8);
  PrepareWithClips(Resources::LoadTemplate("Prefab/starUpgrade"), 4);
  if (GameObject::FindObjectOfType<CupCake>(true)) PrepareWithClips(Resources::LoadTemplate(CupCake::kFlight), 2);
  for (const char* path : {"Prefab/gamePlay/NeedBuyCus1", "Prefab/gamePlay/NeedBuyTime1"})
    PrepareWithClips(Resources::LoadTemplate(path), 1);
  // Made now if the scene has none, with its effects' clips, not at the level's first sound.
  if (SoundManager* sounds = SoundManager::instance()) sounds->PreloadClips();
  PrepareCookAnimations();  // the cookers' animation sets, read before their first cook
  for (const KitchenStation* station : GameObject::FindObjectsOfType<KitchenStation>(true)) station->ReadPriceAhead();
  // The earned stars shake at each payout after them.
  PrepareWithClips(Resources::LoadTemplate("StarPartical"), 3 * customers);
  if (ServingSlot* slot = GameObject::FindObjectOfType<ServingSlot>(true)) slot->PrepareFlights(customers);
  // Children lists take kept blocks as they grow, up to 64 entries; the two that can hang
  // more (the coin stars here, the customers) get their room now.
  transform()->ReserveChildren(size_t(transform()->childCount() + 2 * customers + 8));
  if (Background) Background->transform()->ReserveChildren(size_t(Background->transform()->childCount() + customers + 2));
  // The customers a slot weighs as it serves, for the slots woken later in the level too.
  for (ServingSlot* slot : GameObject::FindObjectsOfType<ServingSlot>(true))
    slot->_listObjet.reserve(std::max<size_t>(4, ListOrders.size()));
  for (const auto& slot : ListOrders)
    if (CoinsEffect* coins = slot ? slot->GetComponentInChildren<CoinsEffect>(true) : nullptr)
      PrepareWithClips(coins->StarEffect, customers);  // shared templates are topped up once
  // The sounds of the level's own objects and the screens nested in them (the result
  // screens among them), and of the screens that stay over scenes.
  std::vector<const Template*> files;
  World::Get().ForEachObject([&files](GameObject* g) {
    const Template* f = g->sourceFile;
    if (f && (files.empty() || files.back() != f) && std::find(files.begin(), files.end(), f) == files.end())
      files.push_back(f);
    return true;
  }, true);
  for (const Template* f : files) PreloadClipsOf(f);
  // Room for what the level's frames make as they go: tweens, routines (several combo
  // rewards at once), handles of new objects, and the keys the result screen saves the
  // first time.
  TweenManager::Reserve(256);
  Routine::promise_type::PrepareFrames(8);
  HandleTable::Reserve(1024);
  PlayerPrefs::ReserveKeys(64);
  // The combo popups a chain keeps, the customers the level's end visits, and the result
  // screen's analytics record.
  comboChain.reserve(4);
  customers_.reserve(size_t(kMostPreparedCustomers));
  LogEventController::PrepareRecord();
}

}  // namespace ze
