/*
 * Opens the endless run from the map and swaps the station values it needs in and out. Play writes
 * the run's level data and raised upgrades into the shared GameSetting statics, then asks for the
 * gameplay scene; if that change fails, the saved values are read back and the popup reappears.
 * Opening raises isLevelEndLess and Closed lowers it, while closing_ keeps Play and Closed from
 * running on top of each other.
 */
#include "game/flow/LevelEndLess.h"

#include "engine/anim/Tweens.h"
#include "engine/media/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/core/PrefKeys.h"
#include "game/core/PrefsReader.h"
#include "game/core/SetData.h"
#include "game/flow/FlowScenes.h"
#include "game/flow/MapController.h"
#include "game/ui/PopupShrink.h"
#include "game/ui/SettingSoundMusic.h"
#include "game/ui/SoundManager.h"

namespace ze {

namespace {
using S = GameSetting;

// The first restaurant's fields the run raises, restored from the save afterwards.
const std::vector<int*>& RunInts() {
  // The lists hold the addresses of the GameSetting fields, so ApplyEndlessUpgrades can write
  // through them and RestoreStations can find the matching save rows by comparing pointers. A
  // field added here is raised for the run, but comes back only if SetData::CopyTable has a row
  // for it.
  static const std::vector<int*> v{&S::Round_Pan_Num, &S::Dish_Bugger_Num, &S::Square_Pan_Num, &S::Dish_Hotdog_Num,
                                   &S::MeatUp,        &S::SausageUp,       &S::HotdogUp,       &S::BurgerUp,
                                   &S::TomatoUp,      &S::CokeUp,          &S::FriedUp,        &S::MachineUp,
                                   &S::LettuceUp,     &S::CheeseUp,        &S::SodaUp,         &S::ChetkupUp};
  return v;
}
const std::vector<float*>& RunTimes() {
  static const std::vector<float*> v{&S::TimeMeat, &S::TimeSausage, &S::TimeSoda, &S::TimeFried};
  return v;
}
}  // namespace

// The comparison is strict and a missing save counts as 1: a stored 15 is still locked, 16 opens
// the run.
bool LevelEndLess::Unlocked() { return PrefsReader::GetInt(PrefKeys::Levels, 1) > kUnlockLevels; }

// Only the fields in memory change. The saved values stay as they were, which is what lets
// RestoreStations undo this.
void LevelEndLess::ApplyEndlessUpgrades() {
  for (int* f : RunInts()) *f = 3;
  for (float* f : RunTimes()) *f = 3;
}

void LevelEndLess::RestoreStations() {
  for (const SetData::CopyRow& r : SetData::CopyTable()) {
    for (int* f : RunInts())
      if (r.intField == f) *f = PrefsReader::GetInt(r.key, r.def);
    // Cook times are saved as whole numbers, so they are read as int and converted.
    for (float* f : RunTimes())
      if (r.floatField == f) *f = float(PrefsReader::GetInt(r.key, r.def));
  }
}

void LevelEndLess::PrepareRun() {
  {
    // The scope object lives until the closing brace, so it spans the four loads and is gone
    // before the run's own values are written.
    const DbReadScope reads;
    LoadData::LoadInfoGameplay(kRunLevel);
    LoadData::LoadTimeCharacterRandom(kRunLevel);
    LoadData::LoadFood(kRunLevel);
    LoadData::LoadEndlessParams();
  }
  S::Num_Levels = 0;
  S::isFinish = 0;
  S::isBonusLevel = false;
  S::numBuyEl = S::numCusDone = S::numCoiBuyEl = 0;
  S::hasBurn = S::hasBin = false;
  // Comes after the loads, so whatever they put into these fields, the run starts with 3 in each.
  ApplyEndlessUpgrades();
}

void LevelEndLess::OnEnable() {
  instance = this;
  closing_ = false;
  isLevelEndLess = true;
  if (AudioSource* a = audio.get()) a->set_volume(SettingSoundMusic::volumSound);
  if (GameObject* b = blue.get()) b->SetActive(true);
  for (const Ref<GameObject>& p : {infor1, infor2, infor3})
    if (GameObject* g = p.get()) g->SetActive(false);
  if (GameObject* fb = _FBFunctions.get()) fb->SetActive(false);
  Transform* t = transform();
  t->set_localScale({1, 1, 1});
  t->set_localPosition({-1124, 0, 0});
  Ref<GameObject> fb(_FBFunctions);
  // The slide overshoots and settles: x goes from -1124 to 100, back to -40, then to 0, in 0.3 +
  // 0.25 + 0.2 = 0.75 s. _FBFunctions appears after 0.55 s, when the last leg begins.
  Tweens::LocalMoveX(t, 100, 0.3f).SetEase(Ease::InOutSine).SetUnscaled().OnComplete([t, fb] {
    Tweens::LocalMoveX(t, -40, 0.25f).SetEase(Ease::InOutSine).SetUnscaled().OnComplete([t, fb] {
      if (GameObject* g = fb.get()) g->SetActive(true);
      Tweens::LocalMoveX(t, 0, 0.2f).SetEase(Ease::InOutSine).SetUnscaled();
    });
  });
}

void LevelEndLess::showInfo(const std::string& key) {
  GameObject* panels[3] = {infor1.get(), infor2.get(), infor3.get()};
  // An unknown key returns before any panel is touched. With "2", infor1 and infor3 are hidden and
  // infor2 toggles, so a second press closes it.
  const int k = key == "1" ? 0 : key == "2" ? 1 : key == "3" ? 2 : -1;
  if (k < 0) return;
  for (int i = 0; i < 3; ++i) {
    GameObject* p = panels[i];
    if (!p) continue;
    if (i != k)
      p->SetActive(false);
    else if (p->activeSelf())
      DeactiveInfor(p);
    else
      activeInfor(p);
  }
}

void LevelEndLess::activeInfor(GameObject* panel) {
  if (!panel) return;
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  panel->transform()->set_localScale({0, 0, 0});
  panel->SetActive(true);
  Tweens::Scale(panel->transform(), 1.f, 0.1f).SetEase(Ease::InBack).SetUnscaled();
}

void LevelEndLess::DeactiveInfor(GameObject* panel) {
  if (!panel) return;
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
  panel->SetActive(false);
  panel->transform()->set_localScale({0, 0, 0});
}

void LevelEndLess::Play() {
  if (closing_) return;
  isLevelEndLess = true;
  if (SoundManager* s = SoundManager::instance()) s->Sound_ButtonPlay();
  closing_ = true;
  PrepareRun();
  // Scaled to zero rather than deactivated, so a failed change only has to set the scale back to
  // 1.
  transform()->set_localScale({0, 0, 0});
  Ref<LevelEndLess> self(this);
  FlowScenes::Change(this, 0, FlowScenes::Gameplay(0), [self] {
    // The scene could not be loaded: the map's values come back and the popup stays.
    LevelEndLess::RestoreStations();
    LevelEndLess::isLevelEndLess = false;
    // The static values are restored even if the popup no longer exists; only its own state needs
    // the live object.
    if (LevelEndLess* me = self.get()) {
      me->closing_ = false;
      me->transform()->set_localScale({1, 1, 1});
    }
  });
}

void LevelEndLess::Closed() {
  if (closing_) return;
  closing_ = true;
  if (GameObject* fb = _FBFunctions.get()) fb->SetActive(false);
  if (GameObject* b = blue.get()) b->SetActive(false);
  ShrinkAndPark(*gameObject());
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
  isLevelEndLess = false;
  if (MapController* map = MapController::instance.get()) {
    map->isCountTime = true;
    map->isShowingHandAnimation = false;
  }
}

}  // namespace ze
