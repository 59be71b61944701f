/*
 * Runs the upgrade screen around its tiles. Start-up publishes the screen through a static
 * reference, sets the music volume and, half a second later, marks one recommended tile; the item
 * panel repeats that marking after a purchase. The marking trusts the order, unlock state and full
 * marker that the tiles' own refresh has set before. Leaving starts the scene load and may then
 * change the selected level.
 */
#include "game/upgrades/UpgradeManage.h"

#include <algorithm>

#include "engine/media/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneLoading.h"
#include "game/flow/MapController.h"
#include "game/ui/SettingSoundMusic.h"
#include "game/ui/SoundManager.h"
#include "game/upgrades/TutorialUpgrade.h"

namespace ze {

namespace {
constexpr int kMapScene = 2;
}

// Returns the member list itself, not a copy. The names skip 3: restaurant 3 maps to
// productUpgrade2 and restaurant 4 to productUpgrade4.
std::vector<Ref<UpgradeTile>>* UpgradeManage::TilesOf(int restaurant) {
  switch (restaurant) {
    case 1: return &productUpgrade;
    case 2: return &productUpgrade1;
    case 3: return &productUpgrade2;
    case 4: return &productUpgrade4;
    case 5: return &productUpgrade5;
    case 6: return &productUpgrade6;
    case 7: return &productUpgrade7;
    default: return nullptr;
  }
}

void UpgradeManage::Start() {
  if (!MapController::isClickIconUpgrade) LoadData::fromUgrade = true;
  if (AudioSource* a = audio.get()) a->set_volume(SettingSoundMusic::volumMusic);
  intance = this;
  Invoke("updateRecomentShow", 0.5f, [this] { updateRecomentShow(); });
  GameSetting::inGamePlay = false;
}

void UpgradeManage::OnDestroy() {
  // Leaving the screen ends an unfinished tutorial; the level popup decides again next time.
  TutorialUpgrade::isTutorial = false;
}

void UpgradeManage::updateRecomentShow() {
  std::vector<Ref<UpgradeTile>>* tiles = TilesOf(GameSetting::RestaurantOfLevel(GameSetting::Num_Levels));
  if (!tiles) return;
  // Order 0 means not recommended; a full tile sets it on itself. With unlocked tiles of orders 3,
  // 0, 2 and 2, the third tile wins.
  auto eligible = [](UpgradeTile* t) {
    if (!t || t->indexRecoment < 1 || !t->unlock) return false;
    GameObject* full = t->FullMarker();
    return !(full && full->activeSelf());
  };
  UpgradeTile* best = nullptr;
  for (const Ref<UpgradeTile>& r : *tiles)
    if (UpgradeTile* t = r.get(); eligible(t) && (!best || t->indexRecoment < best->indexRecoment)) best = t;
  if (!best) return;
  if (GameObject* mark = best->recoment.get()) mark->SetActive(true);
  // Gives both price backgrounds the look that updateState uses for a tile of order 1.
  for (const Ref<Text>* t : {&best->txtPrice, &best->txtPriceCoin})
    if (Text* x = t->get())
      if (GameObject* parent = x->gameObject()->parentObject())
        if (Image* img = parent->GetComponent<Image>()) img->sprite = best->disable;
}

void UpgradeManage::OnPauseUpgradeBGSound() {
  if (AudioSource* a = audio.get()) a->Pause();
}

void UpgradeManage::OnPlayUpgradeBGSound() {
  if (AudioSource* a = audio.get()) a->UnPause();
}

// When the level is reset, a missing key reads as 0 and is raised to 1.
void UpgradeManage::BackMap() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  loadingDay(nullptr, 0, kMapScene);
  // Entered from a level's result: the map opens at the highest level reached.
  if (!LoadData::fromMapScene) GameSetting::Num_Levels = std::max(1, PlayerPrefs::GetInt(PrefKeys::Levels, 0));
}

// The Transform is ignored, so BackMap can pass nullptr.
void UpgradeManage::loadingDay(Transform*, int delay, int scene) { StartCoroutine(LoadSceneWithOverlay(delay, scene)); }

}  // namespace ze
