/*
 * Fills the level popup from GameSetting each time it is enabled and leads out to the level, the
 * upgrade scene or back to the map. Two tutorials limit the exits through static flags: while the
 * upgrade tutorial is on, Play and Closed do nothing, and Closed also waits for the map tutorial.
 * Play and UpgradeScene shrink the popup first and leave through LeaveTo, which brings it back if
 * the scene change fails.
 */
#include "game/flow/LevelScreen.h"

#include "engine/anim/Tweens.h"
#include "engine/media/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/core/PrefKeys.h"
#include "game/core/PrefsReader.h"
#include "game/flow/FlowScenes.h"
#include "game/flow/MapController.h"
#include "game/flow/TutorialMap.h"
#include "game/online/LocalScores.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/PopupShrink.h"
#include "game/ui/SettingSoundMusic.h"
#include "game/ui/SoundManager.h"
#include "game/upgrades/TutorialUpgrade.h"
#include "game/upgrades/UpgradeItems.h"

namespace ze {

namespace {

SoundManager* Sounds() { return SoundManager::instance(); }

// True only at level 5 while the tutorial's key is not saved yet.
bool UpgradeTutorialDue() {
  return !PlayerPrefs::HasKey(PrefKeys::TutorialUpgrade) && GameSetting::Num_Levels == 5;
}

}  // namespace

const LevelScreen::GoalLook* LevelScreen::LookOf(int goal) {
  static const GoalLook looks[15] = {
      {"Icon/coin", "", "889", ""},                         // 1
      {"Icon/coin", "", "889", ""},                         // 2
      {"Icon/heart-on", "", "890", ""},                     // 3
      {"Icon/dish-spoon", "", "885", ""},                   // 4
      {"Icon/coin", "Icon/no-angry", "889", "887"},         // 5
      {"Icon/coin", "Icon/no-fire", "889", "888"},          // 6
      {"Icon/coin", "Icon/icontr", "889", "886"},           // 7
      {"Icon/coin", "Icon/no-angry", "889", "887"},         // 8
      {"Icon/coin", "Icon/icontr", "889", "886"},           // 9
      {"Icon/heart-on", "", "890", ""},                     // 10
      {"Icon/coin", "Icon/no-fire", "889", "888"},          // 11
      {"Icon/dish-spoon", "Icon/icontr", "885", "886"},     // 12
      {"Icon/heart-on", "Icon/no-angry", "890", "887"},     // 13
      {"Icon/dish-spoon", "Icon/no-angry", "885", "887"},   // 14
      {"Icon/heart-on", "Icon/icontr", "889", ""},          // 15
  };
  // Goals count from 1 and the table from 0: goal 7 reads looks[6], the coin with "Icon/icontr"
  // and the texts "889" and "886". Goal 0 gives nullptr, which callers must check.
  return goal >= 1 && goal <= 15 ? &looks[goal - 1] : nullptr;
}

void LevelScreen::LoadStationCounts(int level) {
  using S = GameSetting;
  // A count that was never saved reads as 1, so a station has at least its basic pan or plate.
  auto p = [](const char* k) { return PrefsReader::GetInt(k, 1); };
  struct Keys {
    const char *pan1, *dish1, *pan2, *dish2;
  };
  // All four counts are rewritten on each call, so nothing carries over from another restaurant. A
  // null key means no saved count and gives 1, which the sushi and pizza cases then adjust.
  auto set = [&](const Keys& k) {
    S::Round_Pan_Num = k.pan1 ? p(k.pan1) : 1;
    S::Dish_Bugger_Num = k.dish1 ? p(k.dish1) : 1;
    S::Square_Pan_Num = k.pan2 ? p(k.pan2) : 1;
    S::Dish_Hotdog_Num = k.dish2 ? p(k.dish2) : 1;
  };
  switch (S::RestaurantOfLevel(level)) {
    case 1: set({"Pan1", "Disk1", "Pan2", "Disk2"}); break;
    case 2: set({"Pan1Up", "Disk1Up", "Pan2Up", "Disk2Up"}); break;
    case 3: set({"PanDonutUp", "DishDonutUp", "PanCreamUp", "DishCreamUp"}); break;
    case 4:
      set({nullptr, nullptr, nullptr, nullptr});
      // The stored plate level is 1..3; the sushi counter holds 1, 2 or 4 plates.
      S::Dish_Bugger_Num = SushiPlateCount(SushiPlateLevel(p("DishSushiUp")));
      // Must follow set, which has just put 1 in both fields; this restaurant uses neither.
      S::Square_Pan_Num = S::Dish_Hotdog_Num = 0;
      break;
    case 5: set({"FishPan", "FishPlate", "ShrimpPan", "ShrimpPlate"}); break;
    case 6:
      set({nullptr, nullptr, "OvenPizza", "DishPizza"});
      // Overrides the 1 that set wrote for the null pan1 key; Dish_Bugger_Num keeps its 1.
      S::Round_Pan_Num = 0;
      S::ActiveMorazella = S::ActiveMushrooms = S::ActivePeppers = S::ActiveSauce = S::ActivePepperoni = false;
      break;
    default: set({"SubwayPan", "SubwayDish", "DonutPan7", "DishDonut7"}); break;
  }
}

void LevelScreen::FitInfoTextsForLanguage() {
  const bool ja = LanguageManager::GetCurrentLanguage() == "JA";
  for (const Ref<Text>& r : {missonInfoText, infoLvText})
    if (Text* t = r.get()) {
      // Japanese text gets a fixed size of 20 with best fit off; other languages let the text fit
      // itself to its box.
      t->bestFit = !ja;
      if (ja) t->fontSize = 20;
    }
}

void LevelScreen::ShowMissionIcons() {
  if (Text* t = missonText.get()) t->text = "x" + std::to_string(GameSetting::STAR1);
  const GoalLook* look = LookOf(GameSetting::isFinish);
  if (look) {
    // Tests the first character, so an empty icon name means the goal has no restriction. The
    // icon's parent is then hidden too, and the goal icon moves from x -88 to the middle at 0.
    const bool restricted = *look->restrictionIcon != 0;
    if (Image* type = iconType.get()) {
      if (GameObject* parent = type->gameObject()->parentObject()) parent->SetActive(restricted);
      if (restricted) type->sprite = Sprite{look->restrictionIcon};
    }
    if (Image* coin = iconCoin.get()) {
      coin->sprite = Sprite{look->goalIcon};
      coin->transform()->set_localPosition(restricted ? Vector3{-88, -50, 0} : Vector3{0, -50, 0});
    }
  }
  FitInfoTextsForLanguage();
  // For a goal outside the table the icons stay as they were and the description falls back to
  // "889".
  if (Text* t = missonInfoText.get()) t->text = LanguageManager::GetText(look ? look->infoKey : "889");
  FitInfoTextsForLanguage();
  if (look && *look->restrictionKey)
    if (Text* t = infoLvText.get()) t->text = LanguageManager::GetText(look->restrictionKey);
}

void LevelScreen::OnEnable() {
  instance = this;
  MapController::isClickIconUpgrade = false;
  if (AudioSource* a = audio.get()) a->set_volume(SettingSoundMusic::volumSound);
  if (GameObject* b = blue.get()) b->SetActive(true);
  // The button stays hidden until the upgrade tutorial is done, except at level 5, where that
  // tutorial needs it.
  if (GameObject* up = buttonUpgrade.get())
    up->SetActive(PlayerPrefs::HasKey(PrefKeys::TutorialUpgrade) || GameSetting::Num_Levels == 5);
  ShowMissionIcons();
  Transform* t = transform();
  t->set_localScale({1, 1, 1});
  t->set_localPosition({-1124, 0, 0});
  // Three legs, 0.4 + 0.3 + 0.2 = 0.9 s in all, on unscaled time so that a stopped game clock does
  // not hold the popup off screen.
  Tweens::LocalMoveX(t, 100, 0.4f).SetEase(Ease::OutCubic).SetUnscaled().OnComplete([t] {
    Tweens::LocalMoveX(t, -40, 0.3f).SetEase(Ease::InOutSine).SetUnscaled().OnComplete([t] {
      Tweens::LocalMoveX(t, 0, 0.2f).SetEase(Ease::InOutSine).SetUnscaled();
    });
  });
  if (Text* lv = txtLevel.get()) lv->text = std::to_string(GameSetting::Num_Levels);
  // Read again on each opening, so a count saved since the last one is picked up.
  LoadStationCounts(GameSetting::Num_Levels);
  if (UpgradeTutorialDue()) {
    TutorialUpgrade::isTutorial = true;
    StartCoroutine(TutorialStep(4));
  } else {
    // The flag is static and outlives the popup. Without this reset, a true left from an earlier
    // opening would go on blocking Play and Closed.
    TutorialUpgrade::isTutorial = false;
  }
}

void LevelScreen::Start() {
  if (!PlayerPrefs::HasKey("TutorialMap1")) StartCoroutine(TutorialStep(3));
}

Routine LevelScreen::TutorialStep(int step) {
  // Raised before the wait, so Closed already refuses during the 0.8 s before the lesson appears.
  TutorialMap::isTutorialMap = true;
  co_await WaitForSecondsRealtime{0.8f};
  // Without the step's panel the lesson ends here, so the popup can still be closed.
  TutorialMap::SetStep(step);
}

// A press hides the parent panels of both description texts, wherever on the popup it lands.
void LevelScreen::OnPointerDown(const PointerEvent&) {
  for (const Ref<Text>& r : {missonInfoText, infoLvText})
    if (Text* t = r.get())
      if (GameObject* panel = t->gameObject()->parentObject()) panel->SetActive(false);
}

void LevelScreen::Play() {
  if (SoundManager* s = Sounds()) s->Sound_ButtonPlay();
  // The upgrade tutorial comes first: the popup stays so that Upgrade is still in reach.
  if (TutorialUpgrade::isTutorial) return;
  transform()->set_localScale({0, 0, 0});
  GameSetting::endScaleGift = true;
  // Saved on the first Play that gets through. From then on Start skips step 3 and Closed is no
  // longer refused for the missing key.
  if (!PlayerPrefs::HasKey("TutorialMap1")) PlayerPrefs::SetInt("TutorialMap1", 1);
  LeaveTo(FlowScenes::Gameplay(GameSetting::Num_Levels));
}

// Has no tutorial check, unlike Play and Closed: during the upgrade tutorial this is the exit the
// player is meant to take.
void LevelScreen::UpgradeScene() {
  transform()->set_localScale({0, 0, 0});
  GameSetting::endScaleGift = true;
  LeaveTo(FlowScenes::Upgrade(GameSetting::Num_Levels));
  if (SoundManager* s = Sounds()) s->SoundButtonClick();
  LoadData::levelScroll = GameSetting::Num_Levels;
}

void LevelScreen::Closed() {
  // A new player cannot close the popup before the first Play has saved "TutorialMap1", nor while
  // a map or upgrade lesson is running.
  if (!PlayerPrefs::HasKey("TutorialMap1") || TutorialMap::isTutorialMap || TutorialUpgrade::isTutorial) return;
  if (GameObject* b = blue.get()) b->SetActive(false);
  ShrinkAndPark(*gameObject());
  if (SoundManager* s = Sounds()) s->SoundButtonClosed();
  if (MapController* map = MapController::instance.get()) {
    map->isCountTime = true;
    map->isShowingHandAnimation = false;
  }
}

void LevelScreen::afterLoading() {
  if (SoundManager* s = Sounds()) s->SoundButtonClick();
  SceneManager::LoadScene(FlowScenes::kMap);
}

void LevelScreen::LoadLeaderbroad() {
  if (LocalScores* s = LocalScores::instance.get()) s->localScoresbuttonGet();
}

void LevelScreen::LoginFBFunctions() {
  if (SoundManager* s = Sounds()) s->SoundButtonClick();
}

void LevelScreen::loadingDay(int wait, int scene) { FlowScenes::Change(this, wait, scene); }

// The popup shrinks as the change begins; it comes back when the player has to stay.
void LevelScreen::LeaveTo(int scene) {
  // The callback may run after the popup is gone, so it holds a Ref and checks it instead of using
  // this.
  Ref<LevelScreen> self(this);
  FlowScenes::Change(this, 0, scene, [self] {
    if (LevelScreen* me = self.get()) me->transform()->set_localScale({1, 1, 1});
  });
}

}  // namespace ze
