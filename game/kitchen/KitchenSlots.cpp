/*
 * Turns a slot line and an index into the state entry, scene object, picture and clock that belong
 * together, so station rules need not know the level controller's separate lists. A tap typically
 * finds a slot, writes its new state, then updates picture, clock and sound through the helpers
 * here. Slot states stay in the controller's tables; the price cache is the state kept here, and
 * ResetForLevel has to empty it before stations read their prices.
 */
#include "game/kitchen/KitchenSlots.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/anim/Tweens.h"
#include "engine/res/Resources.h"
#include "engine/sys/Log.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameSetting.h"
#include "game/economy/AchievementControl.h"
#include "game/flow/TutorialStep.h"
#include "game/kitchen/CookingClock.h"
#include "game/kitchen/KitchenStation.h"
#include "game/play/GameManage.h"
#include "game/play/ServingSlot.h"
#include "game/play/TopBar.h"
#include "engine/ui/Text.h"
#include "game/ui/SoundManager.h"

namespace ze::kitchen {

namespace {
using S = GameSetting;

// Read and Write use the result without a null test, so a new SlotLine value needs a case here
// first.
GameManage::StateTable* TableOf(GameManage& gm, SlotLine line) {
  switch (line) {
    case SlotLine::RoundPan: return &gm.SetState_Round_Pan;
    case SlotLine::SquarePan: return &gm.SetState_Square_Pan;
    case SlotLine::DishA: return &gm.SetState_ListDish_Bugger;
    case SlotLine::DishB: return &gm.SetState_ListDish_Hotdog;
    case SlotLine::Tray: return &gm.List_Fried;
    case SlotLine::Machine: return &gm.StateMachine;
  }
  return nullptr;
}

// Machine has no object list: SlotObject therefore gives nullptr for it, and SlotCount has to
// return before it would use this result.
std::vector<Ref<GameObject>>* ObjectsOf(GameManage& gm, SlotLine line) {
  switch (line) {
    case SlotLine::RoundPan: return &gm.Round_Pan;
    case SlotLine::SquarePan: return &gm.Square_Pan;
    case SlotLine::DishA: return &gm.ListDish_Bugger;
    case SlotLine::DishB: return &gm.ListDish_Hotdog;
    case SlotLine::Tray: return &gm.Fried;
    case SlotLine::Machine: return nullptr;
  }
  return nullptr;
}

template <class V>
auto At(V* list, int i) -> decltype(list->front().get()) {
  // The range test lets callers pass an index that the scene's list does not reach, or the -1 of a
  // failed search, and get nullptr back.
  if (!list || i < 0 || i >= int(list->size())) return nullptr;
  return (*list)[size_t(i)].get();
}
}  // namespace

// These strings must equal the keys in the controller's tables, or Read finds nothing and Write
// changes nothing. DishA at index 2 is "Bugger2"; Machine has a single entry and ignores the
// index.
std::string Key(SlotLine line, int index) {
  switch (line) {
    case SlotLine::RoundPan: return "Meat" + std::to_string(index);
    case SlotLine::SquarePan: return "Sausage" + std::to_string(index);
    case SlotLine::DishA: return "Bugger" + std::to_string(index);
    case SlotLine::DishB: return "Hotdog" + std::to_string(index);
    case SlotLine::Tray: return "Fried" + std::to_string(index);
    case SlotLine::Machine: return "Machine";
  }
  return {};
}

std::optional<int> Read(GameManage& gm, SlotLine line, int index) {
  GameManage::StateTable* t = TableOf(gm, line);
  auto it = t->find(Key(line, index));
  if (it == t->end()) return std::nullopt;
  return it->second;
}

bool Write(GameManage& gm, SlotLine line, int index, int state) {
  GameManage::StateTable* t = TableOf(gm, line);
  auto it = t->find(Key(line, index));
  if (it == t->end()) return false;
  it->second = state;
  return true;
}

int SlotCount(GameManage& gm, SlotLine line) {
  // Past level 280 the round pans and the DishA plates get one slot more than the settings store.
  // With 2 stored, level 281 asks for 3, and the clamp below brings that back to 2 if the scene
  // has just two objects.
  const bool extra = S::Num_Levels > 280;
  int n = 0;
  switch (line) {
    case SlotLine::RoundPan: n = S::Round_Pan_Num + (extra ? 1 : 0); break;
    case SlotLine::SquarePan: n = S::Square_Pan_Num; break;
    case SlotLine::DishA: n = S::Dish_Bugger_Num + (extra ? 1 : 0); break;
    case SlotLine::DishB: n = S::Dish_Hotdog_Num; break;
    case SlotLine::Tray: n = 3; break;
    // Returns at once because this line has no object list to clamp against.
    case SlotLine::Machine: return 1;
  }
  return std::clamp(n, 0, int(ObjectsOf(gm, line)->size()));
}

int FirstSlot(GameManage& gm, SlotLine line, std::initializer_list<int> states) {
  const int n = SlotCount(gm, line);
  // A slot without a key is skipped and the search goes on. States 1, 0, 0 searched for {0} give
  // index 1.
  for (int i = 0; i < n; ++i) {
    std::optional<int> s = Read(gm, line, i);
    if (s && std::find(states.begin(), states.end(), *s) != states.end()) return i;
  }
  return -1;
}

GameObject* SlotObject(GameManage& gm, SlotLine line, int index) { return At(ObjectsOf(gm, line), index); }

Image* SlotPicture(GameManage& gm, SlotLine line, int index) {
  switch (line) {
    case SlotLine::RoundPan: return At(&gm.Meat, index);
    case SlotLine::SquarePan: return At(&gm.Sausage, index);
    case SlotLine::DishA: return At(&gm.Bugger, index);
    case SlotLine::DishB: return At(&gm.Hotdog, index);
    // Tray and Machine have no picture list here, so callers must accept nullptr.
    default: return nullptr;
  }
}

GameObject* SlotClock(GameManage& gm, SlotLine line, int index) {
  if (line == SlotLine::RoundPan) return At(&gm.Clock_Round, index);
  if (line == SlotLine::SquarePan) return At(&gm.Clock_Square, index);
  return nullptr;
}

// A missing scene object and an object without the component give the same nullptr.
ServingSlot* SlotServing(GameManage& gm, SlotLine line, int index) {
  GameObject* g = SlotObject(gm, line, index);
  return g ? g->GetComponent<ServingSlot>() : nullptr;
}

PathText Picture(const char* folder, int level, const char* name) {
  std::string_view n = name;
  // One leading slash is dropped because the separator is added below: folder "restaurant0/up",
  // level 2 and either "/meat1" or "meat1" both give "restaurant0/up2/meat1".
  if (!n.empty() && n[0] == '/') n.remove_prefix(1);
  return PathText::Of(folder, level, "/", n);
}

PathText Picture(const char* folder, const int* level, const char* name) {
  return level ? Picture(folder, *level, name) : PathText::Of(name);
}

void Pop(GameObject* g, bool unlessTweening) { Pop(g, Vector3{1.2f, 1.1f, 1}, unlessTweening); }

void Pop(GameObject* g, Vector3 scale, bool unlessTweening) {
  if (!g) return;
  // Without this test, quick taps would start a new scale tween while the earlier one is still
  // running.
  if (unlessTweening && Tweens::IsTweening(g)) return;
  // The second half starts 0.2 s later, when the object may be gone. Capturing a Ref instead of
  // the raw pointer lets the callback test for that. It scales back to 1, not to the size before
  // the pop, so an object resting at another scale ends at 1.
  Ref<GameObject> ref(g);
  Tweens::Scale(g->transform(), scale, 0.2f).OnComplete([ref] {
    if (GameObject* o = ref.get()) Tweens::Scale(o->transform(), Vector3{1, 1, 1}, 0.2f);
  });
}

GameObject* SpawnEffect(const char* templatePath, GameObject* parent) {
  const Template* tpl = Resources::LoadTemplate(templatePath);
  if (!tpl || !parent) return nullptr;
  GameObject* g = GameObject::Instantiate(tpl, parent->transform());
  if (!g) return nullptr;
  // The template's own offset and scale are replaced, so the effect sits exactly on its parent.
  g->transform()->set_localPosition({0, 0, 0});
  g->transform()->set_localScale({1, 1, 1});
  return g;
}

void DestroyChild(GameObject* parent, const char* name) {
  if (!parent) return;
  // One call removes at most one child; if several share the name, the others stay.
  if (GameObject* c = parent->FindChild(name)) GameObject::Destroy(c);
}

float CookTime(float seconds, Halving halving) {
  if (!GameData::fastCookActive) return seconds;
  // For 5 s, Whole gives 2 and Exact gives 2.5. Whole turns anything below 2 s into 0.
  return halving == Halving::Whole ? std::floor(seconds / 2) : seconds * 0.5f;
}

void StartClock(GameObject* clock, float seconds, bool popIn, bool fromCurrent, Halving halving) {
  if (!clock) return;
  clock->SetActive(true);
  if (popIn) {
    // Starting from zero makes the clock grow in; with fromCurrent a clock already at full size
    // stays there instead of vanishing first.
    if (!fromCurrent) clock->transform()->set_localScale({0, 0, 0});
    Tweens::Scale(clock->transform(), Vector3{1, 1, 1}, 0.2f).SetEase(Ease::InBack);
  }
  // A clock object without this component is still shown, but no time is written.
  if (auto* c = clock->GetComponent<CookingClock>()) c->timeNum = CookTime(seconds, halving);
}

int DrinkGlasses(int machineLevel) { return machineLevel == 1 ? 1 : machineLevel == 2 ? 2 : 3; }

void StartDrinks(GameManage& gm, int machineLevel, float seconds) {
  // A glass is shown with its clock (its machine group may show it already).
  auto start = [seconds](const Ref<GameObject>& clock) {
    // The glass is switched on before its clock, since a clock under an inactive parent would stay
    // invisible.
    if (GameObject* c = clock.get())
      if (auto* glass = c->GetComponentInParent<ServingSlot>(true)) glass->gameObject()->SetActive(true);
    StartClock(clock.get(), seconds, false);
  };
  const int n = DrinkGlasses(machineLevel);
  if (n == 1) {
    if (gm.Soda) gm.Soda->SetActive(true);
    start(gm.ClockCoke);
    return;
  }
  const auto& clocks = n == 2 ? gm.ClockCokeUp1 : gm.ClockCokeUp2;
  // Bounded by the glass count and by the list, so a scene with fewer clocks starts the ones it
  // has.
  for (size_t i = 0; i < size_t(n) && i < clocks.size(); ++i) start(clocks[i]);
}

void Play(Sfx s) {
  // Without a sound manager the call is silent, so game rules may call this unconditionally.
  SoundManager* m = SoundManager::instance();
  if (!m) return;
  switch (s) {
    case Sfx::None: break;
    case Sfx::TapFood: m->Sound_TapFood(); break;
    case Sfx::Meat: m->Sound_Meat(); break;
    case Sfx::Cheese: m->Sound_Cheese(); break;
    case Sfx::Tomato: m->Sound_Tomato(); break;
    case Sfx::TapBreak: m->Sound_TapBreak(); break;
    case Sfx::DinkDone: m->Sound_dinkDone(); break;
    case Sfx::Salad: m->Sound_Salad(); break;
    case Sfx::Dish: m->Sound_Dish(); break;
  }
}

void CountTask(GameManage& gm) { gm.CheckTaskDisk(); }
void CountAchievement() { AchievementControl::AddScoreAchiment(AchievementType(4), 1); }

bool BinLoses(int goal) { return goal == 7 || goal == 9 || goal == 12 || goal == 15; }
bool BurnLoses(int goal) { return goal == 6 || goal == 11; }

void RefreshCoinText() {
  static constexpr int kGoals[] = {1, 2, 5, 6, 7, 8, 9, 11};
  // Despite its name, isFinish holds the goal number here. For goals outside the list the text
  // stays as it is.
  if (std::find(std::begin(kGoals), std::end(kGoals), S::isFinish) == std::end(kGoals)) return;
  if (TopBar* bar = TopBar::instance.get(); bar && bar->txtCoins)
    bar->txtCoins->text = std::to_string(S::Current_Coins) + "/" + std::to_string(S::STAR1);
}

// Walks both whole object lists, not SlotCount's part of them, so a burnt item counts whatever pan
// count the settings hold. ThrowBurnt clears its own flag before asking; otherwise its own station
// would make the answer true.
bool AnyBurntPan(GameManage& gm) {
  for (auto* list : {&gm.Round_Pan, &gm.Square_Pan})
    for (auto& p : *list)
      if (GameObject* g = p.get())
        if (auto* st = g->GetComponent<KitchenStation>(); st && st->burn) return true;
  return false;
}

const char* UpgradeTable(int restaurant) {
  static const char* const names[8] = {"UpgradeBurger", "UpgradeBurger", "UpgradeMexican", "UpgradeDonut",
                                       "Upgrade4",      "Upgrade5",      "UpgradePizza",   "UpgradeSubway"};
  // Index 0 is filler so that restaurant numbers index directly. Numbers outside 1 to 7, such as 0
  // or 8, fall back to row 1.
  return names[restaurant >= 1 && restaurant <= 7 ? restaurant : 1];
}

namespace {
// Prices read this level by restaurant, product and rank: a station that shows again
// (a rice portion after every batch) asks the database once.
std::map<std::tuple<int, int, int>, int>& PriceCache() {
  static std::map<std::tuple<int, int, int>, int> cache;
  return cache;
}
}  // namespace

// The rank is part of the cache key, so after an upgrade the new rank is looked up by itself and
// the old price is not reused.
std::optional<int> ReadPrice(int restaurant, int idProduct, int rank) {
  const auto key = std::make_tuple(restaurant, idProduct, rank);
  if (auto it = PriceCache().find(key); it != PriceCache().end()) return it->second;
  // The table name comes from the fixed list above; the values are bound.
  const std::string sql =
      std::string("select * from ") + UpgradeTable(restaurant) + " where IdProduct=? and Rank=?";
  std::optional<int> price;
  DbConnection conn;
  // The callback overwrites the price for each row, which is why the last match wins. A failed
  // connection and an empty result both leave it unset.
  if (GameDatabase::Connect(conn))
    conn.Query(sql, {std::to_string(idProduct), std::to_string(rank)}, [&](const DbRow& row) { price = row.Int(2); });
  // Just a found price is cached. A failed lookup is tried and logged again on the next call, so a
  // passing database failure does not stick for the level.
  if (!price)
    Log::Warning(std::string("kitchen: no price for product ") + std::to_string(idProduct) + " rank " +
                 std::to_string(rank) + " in " + UpgradeTable(restaurant));
  else PriceCache()[key] = *price;
  return price;
}

GameObject* ShowTutorialPanel(const char* templatePath, const char* name) {
  const Template* tpl = Resources::LoadTemplate(templatePath);
  GameObject* canvas = GameObject::Find("Canvas");
  // Both are tested before anything is created, so a failure here leaves no half-built panel in
  // the scene.
  if (!tpl || !canvas) return nullptr;
  GameObject* panel = GameObject::Instantiate(tpl, canvas->transform());
  if (!panel) return nullptr;
  panel->set_name(name);
  panel->transform()->set_localScale({1, 1, 1});
  // Stretching needs a RectTransform; a panel with a plain transform keeps the placement its
  // template gave it.
  if (auto* rt = dynamic_cast<RectTransform*>(panel->transform())) rt->StretchOverParent();
  panel->SetActive(true);
  return panel;
}

// Has to run before stations load prices: run later, it would drop the rows they had read and set
// the fields they had filled back to 0.
void ResetForLevel() {
  ResetAllTutorials();
  PriceCache().clear();
  // A product whose station does not load a price in this level then reads 0, not the previous
  // level's price. A new price field has to join this list, or its value carries over between
  // levels.
  for (int* p : {&S::PriceMeat, &S::PriceSausage, &S::PriceHotdog, &S::PriceBurger, &S::PriceTomato, &S::PriceLettuce, &S::PriceChesse, &S::PriceKetchup, &S::PriceSoda, &S::PricePotato, &S::PriceBurrito, &S::PriceTaco, &S::PriceCheese, &S::PriceMeat2, &S::PriceGuacaole, &S::PriceChilli, &S::PriceYorgurt, &S::PriceSalad, &S::PriceSoda2, &S::PriceNacho, &S::PriceSaldTaco, &S::PriceDonut, &S::PriceDonutTopping1, &S::PriceDonutTopping2, &S::PriceDonutTopping3, &S::PriceCream, &S::PriceVanilla, &S::PriceStrawberry, &S::PriceChocolate, &S::PriceTopping1, &S::PriceTopping2, &S::PriceTopping3, &S::PriceCoffe, &S::PriceDonutMini, &S::PriceRice, &S::PriceSeaWeed, &S::PriceAvocado, &S::PriceTuna, &S::PriceSalmon, &S::PriceGinger, &S::PriceWasabi, &S::PriceOnion, &S::PriceTea, &S::PriceSoup, &S::PriceFish, &S::PriceShrimp, &S::PriceSoup2, &S::PriceSalads, &S::PriceLemond, &S::PriceMazine, &S::PriceCoke, &S::PriceLettuce2, &S::PricePeppers, &S::PriceChicken, &S::PricePepperoni, &S::PriceMozarella, &S::PriceMushrooms, &S::PriceSauce, &S::PriceBunPizza, &S::PriceSodaPizza, &S::PriceDonut7, &S::PriceSalad7, &S::PriceTomato7, &S::PriceMeat7, &S::PriceCheese7, &S::PriceBun7, &S::PriceSoup7, &S::PriceSoda7})
    *p = 0;
}

}  // namespace ze::kitchen
