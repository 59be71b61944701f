/*
 * Runs the world map from its opening to its button taps, with PlayerPrefs as the main store that
 * decides what is unlocked. Start first lets CatchUpTutorialKeys write the keys that the level
 * reached implies, then reads those keys to enable buttons, create the lesson and open the wheel,
 * so that order must stay. Update handles the starter pack prompt and the download bar. The seven
 * upgrade buttons share UpgradeRestaurant, which fills GameSetting before it asks for a scene
 * change.
 */
#include "game/flow/MapController.h"


#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/sys/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/core/PlayerGameData.h"
#include "game/core/PrefKeys.h"
#include "game/core/PrefsReader.h"
#include "game/economy/BuyBoostIap.h"
#include "game/core/SceneLoading.h"
#include "game/economy/IAPControler.h"
#include "game/economy/RatingPopup.h"
#include "game/economy/SpinResult.h"
#include "game/economy/WheelScene.h"
#include "game/flow/DPMark.h"
#include "game/flow/DragSelectLevel.h"
#include "game/flow/FlowDates.h"
#include "game/flow/FlowScenes.h"
#include "game/flow/LevelScreen.h"
#include "game/flow/TutorialMap.h"
#include "game/flow/TutorialStep.h"
#include "game/online/PushOnLoadScene.h"
#include "game/ui/SettingSoundMusic.h"
#include "game/ui/SoundManager.h"
#include "platform/Reachability.h"

namespace ze {

namespace {

void ClickSound() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
}

// The map code tests these keys with HasKey, so there it is the key's presence that counts, not
// its value.
void Mark(const char* key) { PlayerPrefs::SetInt(key, 1); }

// Turns on both the component and its interactable flag. An empty reference is skipped, and
// nothing here turns a button off, so one that is not yet earned keeps the state the scene gave
// it.
void Enable(const Ref<Button>& b) {
  if (Button* button = b.get()) {
    button->interactable = true;
    button->set_enabled(true);
  }
}

}  // namespace

void MapController::OnEnable() {
  GameSetting::inGamePlay = false;
  GameSetting::_gameState = GameSetting::GameState::isPlaying;
  instance = this;
  // No lesson of an earlier scene carries over to this map.
  ResetAllTutorials();
}

// Only adds keys and removes none, so running it again at the same level changes nothing. A
// missing level reads as 0 and passes none of the level tests. Level 7, for example, gets the four
// early keys, the upgrade key and the first row of the table, but not the row above 10.
void MapController::CatchUpTutorialKeys() {
  const int L = PlayerPrefs::GetInt(PrefKeys::Levels, 0);
  if (L > 2)
    for (const char* k : {"TutorialDay2", "TutorialDay1", "TutorialMap1", "TutorialMap2"}) Mark(k);
  // At level 2 the map lesson of the second level is still to come: it writes its own key.
  if (L == 2)
    for (const char* k : {"TutorialDay1", "TutorialMap1"}) Mark(k);
  // Either a Pan1 value above 1 or a level above 5 counts as having had the upgrade lesson. Start
  // enables the first upgrade button from this same key.
  if (PlayerPrefs::GetInt("Pan1", 0) > 1 || L > 5) Mark(PrefKeys::TutorialUpgrade);
  // The bound is exclusive: a row with above = 31 first applies at level 32. Rows with fewer than
  // three keys leave the rest null, which is why the loop tests each pointer.
  struct Row {
    int above;
    const char* keys[3];
  };
  static constexpr Row rows[] = {
      {6, {"startBoost1", "TutorialBoost1", "AddNumberNotFire4"}},
      {10, {"startBoost2", "TutorialBoost2", "AddNumberDoubleCoin4"}},
      {15, {"startBoost3", "TutorialBoost3", "AddNumberFastCook4"}},
      {31, {"TutorialRes2Day1"}},
      {32, {"TutorialRes2Day2"}},
      {71, {"TutorialDay1Res3"}},
      {72, {"TutorialDay2Res3"}},
      {111, {"TutorialDay1Res4"}},
      {112, {"TutorialDay2Res4"}},
      {161, {"TutorialSeafoodDay1"}},
      {221, {"TutorialPizzaDay1"}},
  };
  // Rows add up, as the loop doesn't stop at the first match: level 33 writes the rows for 6, 10,
  // 15, 31 and 32.
  for (const Row& r : rows)
    if (L > r.above)
      for (const char* k : r.keys)
        if (k) Mark(k);
  if (L >= LoadData::TOTAL_LEVEL) return;
  // A restaurant left behind counts as congratulated.
  static constexpr int firsts[] = {31, 71, 111, 161, 221};
  // Reaching the first level of one restaurant marks the one before it. Level 75 passes 31 and 71,
  // so keys 1 and 2 are written and 3 to 5 are left alone.
  for (int i = 0; i < 5; ++i)
    if (L >= firsts[i]) PlayerPrefs::SetInt("is_show_congrastRes" + std::to_string(i + 1), 1);
}

// Falls back to the map's own transform when the scene has no object named Canvas, so the lesson
// still gets a parent.
Transform* MapController::LessonParent() {
  GameObject* canvas = GameObject::Find("Canvas");
  return canvas ? canvas->transform() : transform();
}

void MapController::Start() {
  CatchUpTutorialKeys();
  if (AudioSource* a = audioMap.get()) {
    a->clip = AudioClip{"music/GameMenu"};
    a->set_volume(SettingSoundMusic::volumMusic);
    a->loop = true;
    a->Play();
  }
  // One missing key is enough to create the lesson. CatchUpTutorialKeys can supply TutorialBoost3
  // above level 15 but never writes TutorialSubHeart, so a player far along may still get the
  // lesson object.
  if (!PlayerPrefs::HasKey(PrefKeys::TutorialSubHeart) || !PlayerPrefs::HasKey("TutorialBoost3"))
    if (const Template* tpl = Resources::LoadTemplate("Prefab/Tutorial/TutorialMap"))
      // Drawn over the whole map, the level start popup included: the last child of its canvas.
      if (GameObject* t = GameObject::Instantiate(tpl, LessonParent())) {
        // Scale and position are set after parenting, so the lesson sits at its parent's origin at
        // full size whatever the template holds.
        t->transform()->set_localScale({1, 1, 1});
        t->transform()->set_localPosition({0, 0, 0});
        t->SetActive(true);
      }
  // Buttons 1 to 5 follow tutorial keys, 6 and 7 the level itself. UpgradeRestaurant checks the
  // same conditions again before it changes scene, so a change to one place needs the same change
  // in the other.
  if (PlayerPrefs::HasKey(PrefKeys::TutorialUpgrade)) Enable(_upgrade1);
  if (PlayerPrefs::HasKey("TutorialRes2Day1")) Enable(upgrade2);
  if (PlayerPrefs::HasKey("TutorialDay1Res3")) Enable(upgrade3);
  if (PlayerPrefs::HasKey("TutorialDay1Res4")) Enable(upgrade4);
  if (PlayerPrefs::HasKey("TutorialSeafoodDay1")) Enable(upgrade5);
  const int reached = PlayerPrefs::GetInt(PrefKeys::Levels, 0);
  if (reached > 221) Enable(upgrade6);
  if (reached > 281) Enable(upgrade7);
  isCountTime = true;
  timecount = 0;
  // A shop request left by PushOnLoadScene is served once: coins win if both flags are set, and
  // both are then cleared so the next map visit doesn't open the shop again. Stopping isCountTime
  // also holds back the starter pack prompt, since Update tests it.
  if (PushOnLoadScene::showCoinsIAPScreen || PushOnLoadScene::showGemsIAPScreen) {
    isCountTime = false;
    if (PushOnLoadScene::showCoinsIAPScreen)
      CoinsIAPShow();
    else
      GemsIAPScreen();
    PushOnLoadScene::showCoinsIAPScreen = PushOnLoadScene::showGemsIAPScreen = false;
  }
  PlaceAvatar();
  // Pending purchases are granted before the cloud save is requested, so the save comes after the
  // grant.
  IAPControler::GrantPendingOnMap();
  PlayerGameData::SaveToCloud();
  if (PlayerPrefs::HasKey("TutorialMap1") && PlayerPrefs::HasKey("TutorialMap2") && GameSetting::showSpinedaily)
    OpenDailyWheel();
  // Cleared even when the wheel did not open. MenuController::Start sets it again, so the
  // automatic opening is tried once per visit to the main menu.
  GameSetting::showSpinedaily = false;
}

void MapController::Update() {
  if (isCountTime) timecount += Time::deltaTime;
  // The prompt waits until the first map lesson is done, no lesson is running and the wheel key
  // exists.
  if (PlayerPrefs::HasKey("TutorialMap1") && isCountTime && !TutorialMap::isTutorialMap &&
      PlayerPrefs::HasKey("SpineWhell_Open")) {
    if (GameSetting::isShowAdsOrSpOnMap) {
      if (PlayerPrefs::HasKey(PrefKeys::IsBuyStarterPack)) return;
      // The flag is set only when the prompt is really shown. Without a connection the test
      // repeats each frame, so the prompt can still appear once the network is back.
      if (!starterPackPromptShown && Reachability::IsReachable()) {
        GameSetting::SPPopupShow();
        starterPackPromptShown = true;
      }
    } else {
      // With offers switched off the prompt counts as already shown, so switching them on later
      // during this map visit doesn't bring it up.
      starterPackPromptShown = true;
    }
  }
  // The progress is a percentage. The cast comes before the division to keep the fraction: 45
  // gives 0.45, not 0.
  if (Image* bar = barProcessBundle.get()) bar->fillAmount = float(processDownloadAsset) / 100.0f;
}

// Levels count from 1 and the list from 0, so level 31 is entry 30. Returns null when the map data
// is absent, the level is out of range or the entry is empty, and callers must test for that.
GameObject* MapController::Node(int level) const {
  LoadData* data = LoadData::instance.get();
  if (!data || level < 1 || level > int(data->Drag_Level.size())) return nullptr;
  DragSelectLevel* n = data->Drag_Level[size_t(level - 1)].get();
  return n ? n->gameObject() : nullptr;
}

void MapController::PlaceAvatar() {
  GameObject* a = avatar.get();
  if (!a) return;
  const int total = LoadData::TOTAL_LEVEL;
  const int reached = PrefsReader::GetInt(PrefKeys::Levels, 1);
  int n = reached;
  n = std::min(n, total);
  // The last level won: the avatar stands on it, with no run left to make.
  const bool finished = n == total && PrefsReader::GetInt(PrefKeys::NumberStar + std::to_string(total), 0) >= 1;
  GameObject* target = nullptr;
  if (finished || n == 1 || n == 31 || n == 70 || n == 111 || n == 147 || n == 281) {
    // First levels of a stretch: the avatar starts on them, without a run.
    PlayerPrefs::SetInt(DPMark::RunKey(reached), reached);
    // With the run key now written, a later visit at this level also finds the run already made.
    target = Node(n);
  } else {
    // The run key tells whether the avatar has already walked to the reached level. At level 12 it
    // stands on node 12 when the key exists, and on node 11 when the walk is still to come.
    target = PlayerPrefs::HasKey(DPMark::RunKey(reached)) ? Node(n) : Node(n - 1);
  }
  if (target) {
    a->transform()->SetParent(target->transform(), false);
    a->transform()->set_localPosition({0, 70, 0});
  }
  AttachAvatarToReachedLevel();
}

// Unlike PlaceAvatar this writes no local position, and the true argument asks for the world
// position to be kept. An avatar waiting on node 11 therefore belongs to node 12 while still
// standing on 11.
void MapController::AttachAvatarToReachedLevel() {
  GameObject* a = avatar.get();
  GameObject* node = Node(std::min(PrefsReader::GetInt(PrefKeys::Levels, 1), LoadData::TOTAL_LEVEL));
  if (a && node) a->transform()->SetParent(node->transform(), true);
}

// Does nothing while the wheel key exists, which OpenWheel removes once the wheel's time has run
// out.
void MapController::OpenDailyWheel() {
  if (PlayerPrefs::HasKey("SpineWhell_Open")) return;
  WheelScene::OpenWheel();
  if (GameObject* panel = WheelScene::wheel.get()) {
    // The panel is put at height 700 first and then slides down to -14 in 0.4 seconds.
    panel->transform()->set_localPosition({37, 700, 0});
    Tweens::LocalMoveY(panel->transform(), -14, 0.4f);
  }
  PlayerPrefs::SetInt("day_spine_open", FlowDates::Today());
  PlayerPrefs::Save();
}

void MapController::OpenWheel() {
  if (GameObject* b = wheelButton.get()) Tweens::PunchScale(b->transform(), {0.15f, 0.15f, 0}, 0.5f);
  if (!PlayerPrefs::HasKey("SpineWhell_Open")) {
    PlayerPrefs::SetInt("day_spine_open", FlowDates::Today());
    PlayerPrefs::Save();
  }
  const DateTime now = FlowDates::Now();
  if (PlayerPrefs::HasKey("WheelDate")) {
    // The stored start and end are read back as OLE Automation dates. Without a stored end, the
    // wheel runs for 86400 seconds, one day, from now.
    wheelStart = DateTime::FromOADate(FlowDates::GetOADate("WheelDate"));
    wheelEnd = PlayerPrefs::HasKey("WheelTime") ? DateTime::FromOADate(FlowDates::GetOADate("WheelTime"))
                                                 : now.AddSeconds(86400);
    PlayerPrefs::SetInt("WheelCount", PlayerPrefs::GetInt("WheelCount") + 1);
    // Time left is the full length minus the time since the start. With a length of 86400 and a
    // start 21600 seconds ago, 64800 remain. If the clock was set back 7200 seconds before the
    // start, the sum gives 93600 and is cut to 86400.
    const double length = wheelStart.SecondsUntil(wheelEnd);
    wheelSecondsLeft = length - wheelStart.SecondsUntil(now);
    if (wheelSecondsLeft > length) wheelSecondsLeft = length;  // a clock set back stretches nothing
    // Past the end the key goes, so OpenDailyWheel may open the wheel again.
    if (wheelSecondsLeft < 0 && PlayerPrefs::HasKey("SpineWhell_Open")) PlayerPrefs::DeleteKey("SpineWhell_Open");
  } else {
    wheelStart = now;
    wheelEnd = now.AddSeconds(86400 + SpinResult::kDevelopmentExtraSeconds);
  }
  WheelScene::OpenWheel();
}

void MapController::callComingSoon() {
  ClickSound();
  const Vector3 one{1, 1, 1};
  if (GameObject* g = ShowUnderCanvas("Prefab/CommingSoon", {0, 0, 0}, &one)) g->SetActive(true);
}

// Offline the player gets the no-internet popup and no rating state changes.
void MapController::SendRate() {
  if (!Reachability::IsReachable()) return GameSetting::showNoInternetPopup();
  ClickSound();
  rateRequested = true;
  RatingPopup::fromRate = false;
  GameSetting::RatingShow();
}

// Both shop flags are written here and in GemsIAPScreen because they outlive a visit; a flag left
// from the last opening would choose the wrong tab. They must be set before ShopShow.
void MapController::CoinsIAPShow() {
  GameData::shopOpensOnGems = false;
  GameData::shopOpensOnTab3 = false;
  GameSetting::ShopShow();
}

void MapController::GemsIAPScreen() {
  GameData::shopOpensOnGems = true;
  GameData::shopOpensOnTab3 = false;
  GameSetting::ShopShow();
}

void MapController::showTryOutNewGame() { ClickSound(); }
void MapController::CheckAppRequests() { Log::Info("Fetching friends list"); }
void MapController::loadingDay(int delay, int buildIndex) { FlowScenes::Change(this, delay, buildIndex); }

// The restaurant number must be 1 to 7, as it indexes both tables without a check. The settings
// are written even when the gate below is closed; only the scene change is held back.
void MapController::UpgradeRestaurant(int r) {
  using S = GameSetting;
  auto pref = [](const char* k) { return PrefsReader::GetInt(k, 1); };
  auto levels = [] { return PrefsReader::GetInt(PrefKeys::Levels, 1); };
  static constexpr int firsts[] = {1, 31, 71, 111, 161, 221, 281};
  static constexpr int lasts[] = {30, 70, 110, 160, 220, 0, 0};
  S::endScaleGift = true;
  isClickIconUpgrade = true;
  LoadData::levelScroll = firsts[r - 1];
  // The same four GameSetting fields serve every shop, each loading its own equipment levels into
  // them. Missing preferences read as 1, and fixed values stand where no preference is read.
  // Restaurant 1 has no case and leaves the fields as they are.
  switch (r) {
    case 2: S::Round_Pan_Num = pref("Pan1Up"), S::Dish_Bugger_Num = pref("Disk1Up"),
            S::Square_Pan_Num = pref("Pan2Up"), S::Dish_Hotdog_Num = pref("Disk2Up"); break;
    case 3: S::Round_Pan_Num = pref("PanDonutUp"), S::Dish_Bugger_Num = pref("DishDonutUp"),
            S::Square_Pan_Num = 1, S::Dish_Hotdog_Num = pref("DishCreamUp"); break;
    case 4: S::Round_Pan_Num = 1, S::Dish_Bugger_Num = pref("DishSushiUp"), S::Square_Pan_Num = 0; break;
    case 5: S::Round_Pan_Num = 1, S::Dish_Bugger_Num = pref("FishPlate"),
            S::Square_Pan_Num = pref("FishPan"), S::Dish_Hotdog_Num = pref("ShrimpPlate"); break;
    case 6: S::Round_Pan_Num = 0, S::Dish_Bugger_Num = 1,
            S::Square_Pan_Num = pref("OvenPizza"), S::Dish_Hotdog_Num = pref("DishPizza"); break;
    case 7: S::Round_Pan_Num = pref("SubwayPan"), S::Dish_Bugger_Num = pref("SubwayDish"),
            S::Square_Pan_Num = pref("DonutPan7"), S::Dish_Hotdog_Num = pref("DishDonut7"); break;
    default: break;
  }
  if (r == 1 && S::Num_Levels >= 30) {
    S::Num_Levels = 30;
  } else {
    // The level is capped at the end of the shop's band, where 0 in the table means no cap. Shop 2
    // shows 45 at level 45, but 70 at level 90. Shop 6 is held between 221 and 280, so level 300
    // gives 280.
    S::Num_Levels = levels();
    if (lasts[r - 1] > 0) S::Num_Levels = std::min(S::Num_Levels, lasts[r - 1]);
    // The sixth shop shows its own band's tiles, whatever level was reached.
    if (r == 6) S::Num_Levels = std::clamp(S::Num_Levels, firsts[5], 280);
  }
  bool gate = false;
  switch (r) {
    case 1: gate = PlayerPrefs::HasKey(PrefKeys::TutorialUpgrade); break;
    case 2: gate = PlayerPrefs::HasKey("TutorialRes2Day1"); break;
    case 3: gate = PlayerPrefs::HasKey("TutorialDay1Res3"); break;
    case 4: gate = PlayerPrefs::HasKey("TutorialDay1Res4"); break;
    case 5: gate = PlayerPrefs::HasKey("TutorialSeafoodDay1"); break;
    case 6: gate = levels() > 221; break;
    default: gate = levels() > 281; break;
  }
  // Upgrade scenes sit at every second build index: restaurant 1 loads scene 4 and restaurant 7
  // loads scene 16.
  if (gate) loadingDay(0, 2 + 2 * r);
  ClickSound();
}

void MapController::UpgradeSceneRest1() { UpgradeRestaurant(1); }
void MapController::UpgradeSceneRest2() { UpgradeRestaurant(2); }
void MapController::UpgradeSceneRest3() { UpgradeRestaurant(3); }
void MapController::UpgradeSceneRest4() { UpgradeRestaurant(4); }
void MapController::UpgradeSceneRest5() { UpgradeRestaurant(5); }
void MapController::UpgradeSceneRest6() { UpgradeRestaurant(6); }
void MapController::UpgradeSceneRest7() { UpgradeRestaurant(7); }

void MapController::BackToMenu() {
  if (TutorialMap::isTutorialMap) return;  // a map lesson keeps the player here
  FlowScenes::Change(this, 0, FlowScenes::kMainMenu);
}

}  // namespace ze
