// The world map's lesson, the bonus-level tutorial, the Christmas-customer lesson and the
// pieces they are made of, played by taps from the main menu where a player meets them.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/economy/BoostDoubleCoin.h"
#include "game/economy/BoostFastCook.h"
#include "game/economy/NotFireBoost.h"
#include "game/flow/CircleTutorial.h"
#include "game/flow/DragSelectLevel.h"
#include "game/flow/HeartAnimationControl.h"
#include "game/flow/TutorialBonus.h"
#include "game/flow/TutorialMap.h"
#include "game/flow/TutorialNoel.h"
#include "game/play/GameManage.h"
#include "support/MapLesson.h"
#include "support/RewardPopups.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/flow/ScreenWalker.h"
#include "tests/game/kitchen/BurgerPlayer.h"

namespace ze::test {
namespace {

using S = GameSetting;

class MapLesson : public FlowTest {
 protected:
  // The start-up scene and the menu's Play, with whatever the save holds.
  void FromTheMenu() { StartToTheMap(); }
  std::vector<int> steps;  // the steps a player saw, in order
  void Note() {
    if (ShownLessonPanel() && (steps.empty() || steps.back() != TutorialMap::currentStep))
      steps.push_back(TutorialMap::currentStep);
  }
  bool TapNoting() {
    Note();
    const bool ok = TapLessonPanel(*h);
    Note();
    return ok;
  }
};

// Where the lesson starts on a map visit, by what the save holds.
TEST_F(MapLesson, StartsAtTheStepTheSaveCallsFor) {
  struct Case {
    const char* name;
    int levels;  // 0: no "Levels" key
    std::vector<const char*> keys;
    bool created;
    bool running;
    int step;
  };
  const Case cases[] = {
      {"a fresh player", 0, {}, true, true, 0},
      {"level 2 reached", 2, {}, true, true, 2},
      {"level 2 after its lesson", 2, {"TutorialMap2"}, true, false, 0},
      {"level 3", 3, {}, true, false, 0},
      {"every map lesson done", 20, {"TutorialSubHeart"}, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetFlowState();
    Boot("");
    if (c.levels) PlayerPrefs::SetInt("Levels", c.levels);
    for (const char* k : c.keys) PlayerPrefs::SetInt(k, 1);
    ASSERT_NO_FATAL_FAILURE(FromTheMenu());
    EXPECT_EQ(bool(TutorialMap::instance), c.created);
    EXPECT_EQ(TutorialMap::isTutorialMap, c.running);
    EXPECT_EQ(ShownLessonPanel() != nullptr, c.running);
    if (c.running) {
      EXPECT_EQ(TutorialMap::currentStep, c.step);
    }
  }
}

// A step whose panel cannot show is recorded and holds nothing; step 1 unlocks its copy of
// level 1; an unknown booster number uses none.
TEST_F(MapLesson, StepsWithoutAPanelHoldNothingAndOnlyKnownBoostersAreUsed) {
  Boot("");
  TutorialMap::SetStep(3);  // no lesson in this scene
  EXPECT_EQ(TutorialMap::currentStep, 3);
  EXPECT_FALSE(TutorialMap::isTutorialMap);

  ASSERT_NO_FATAL_FAILURE(FromTheMenu());
  TutorialMap* lesson = TutorialMap::instance.get();
  ASSERT_TRUE(lesson);
  for (int n : {16, -1}) {
    TutorialMap::SetStep(n);
    EXPECT_EQ(TutorialMap::currentStep, n);
    EXPECT_FALSE(TutorialMap::isTutorialMap) << n;
  }
  TutorialMap::SetStep(1);
  EXPECT_TRUE(TutorialMap::isTutorialMap);
  DragSelectLevel* copy = lesson->NodeCopy(1);
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->unlock);
  EXPECT_EQ(copy->idLevel, 1);
  EXPECT_TRUE(copy->textUnlock && copy->textUnlock->activeSelf());
  EXPECT_EQ(ShownLessonPanel(), lesson->Tutorial[1].get());

  const int counts[] = {GameData::GetNotFireCount(), GameData::GetDoubleCoinCount(), GameData::GetFastCookCount()};
  lesson->TutorialBoost(4);
  lesson->TutorialBoost(0);
  EXPECT_FALSE(NotFireBoost::isUsed || BoostDoubleCoin::isUsed || BoostFastCook::isUsed);
  EXPECT_EQ(GameData::GetNotFireCount(), counts[0]);
  EXPECT_EQ(GameData::GetDoubleCoinCount(), counts[1]);
  EXPECT_EQ(GameData::GetFastCookCount(), counts[2]);

  // The next scene starts without it: no flag, no step, no handle.
  Load("MainMenu");
  h->Step();
  EXPECT_FALSE(TutorialMap::instance);
  EXPECT_FALSE(TutorialMap::isTutorialMap);
  EXPECT_EQ(TutorialMap::currentStep, 0);
}

// An empty data folder: the first visit's pages, level 1's node and Play, level 1 played and
// won, then the level-2 lesson on the next visit, which does not come back.
TEST_F(MapLesson, AFirstPlayerIsLedIntoLevelOneAndThenToLevelTwo) {
  Boot("");
  ASSERT_NO_FATAL_FAILURE(FromTheMenu());
  Shot("map-lesson-step0");
  EXPECT_FALSE(h->Tap("Canvas/MapArea/grid/Res1/Level (1)")) << "the lesson's dim covers the map";
  for (int i = 0; i < 8 && TutorialMap::currentStep != 1; ++i) ASSERT_TRUE(TapNoting());
  h->RunSeconds(0.6f);
  Shot("map-lesson-step1");
  ASSERT_TRUE(TapNoting()) << "the copy of level 1 takes the tap";
  ASSERT_TRUE(h->Find("Canvas/LevelScreen"));
  EXPECT_EQ(S::Num_Levels, 1);
  Note();
  Shot("map-lesson-step3");
  Input::PressKey(Key::Escape);
  h->RunSeconds(0.5f);
  EXPECT_TRUE(h->Find("Canvas/LevelScreen")) << "the back key leaves the lesson's popup alone";
  ASSERT_TRUE(TapNoting());
  ASSERT_TRUE(RunUntilScene("Restaurant1"));
  EXPECT_EQ(steps, (std::vector<int>{0, 14, 15, 1, 3}));
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialMap1"));
  EXPECT_FALSE(TutorialMap::isTutorialMap) << "no map lesson runs in the level";

  h->RunSeconds(1.5f);
  ASSERT_TRUE(ScreenWalker::PlayByTaps(h, "win"));
  ClaimLuckyBox(*h);
  ASSERT_TRUE(h->Tap("Canvas/GameWin/Panel/btnGreat"));
  ASSERT_TRUE(RunUntilScene("Map"));
  h->RunSeconds(2.5f);
  EXPECT_FALSE(h->Find("Canvas/LevelScreen")) << "the map opens no level while its lesson runs";
  ASSERT_TRUE(ShownLessonPanel());
  EXPECT_EQ(TutorialMap::currentStep, 2);
  Shot("map-lesson-step2");
  ASSERT_TRUE(TapLessonPanel(*h)) << "the copy of level 2";
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialMap2"));
  EXPECT_FALSE(TutorialMap::isTutorialMap);
  ASSERT_TRUE(h->Find("Canvas/LevelScreen"));
  EXPECT_EQ(S::Num_Levels, 2);
  EXPECT_FALSE(ShownLessonPanel()) << "level 2's popup has no lesson";

  Load("MainMenu");
  ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
  ASSERT_TRUE(RunUntilScene("Map"));
  h->RunSeconds(1);
  EXPECT_FALSE(TutorialMap::isTutorialMap);
}

// Level 5's popup points at the upgrade shop, and that is where its lesson leads.
TEST_F(MapLesson, TheUpgradeLessonLeadsIntoTheUpgradeScene) {
  ToTheMap(5);
  CloseDailyWheel(*h);
  ASSERT_TRUE(h->Tap("Canvas/MapArea/grid/Res1/Level (5)"));
  ASSERT_TRUE(h->RunUntil([] { return ShownLessonPanel() && TutorialMap::currentStep == 4; }, 3));
  EXPECT_FALSE(TapPlayThroughMapLesson(*h));
  Shot("map-lesson-step4");
  ASSERT_TRUE(TapLessonPanel(*h));
  ASSERT_TRUE(RunUntilScene("Upgrade1"));
}

// A level left from its pause menu costs a heart; back on the map the heart flies and the
// lost-heart lesson follows, three pages, then it is done for good.
TEST_F(MapLesson, ALostHeartShowsTheHeartLesson) {
  ToTheMap(3);
  CloseDailyWheel(*h);
  ASSERT_TRUE(h->Tap("Canvas/MapArea/grid/Res1/Level (3)"));
  ASSERT_TRUE(TapPlayThroughMapLesson(*h));
  ASSERT_TRUE(RunUntilScene("Restaurant1"));
  h->RunSeconds(2);
  GameManage* gm = GameManage::instance.get();
  ASSERT_TRUE(gm);
  // The back key closes the goal popup first, then pauses.
  for (int i = 0; i < 4 && !gm->popupPause->activeInHierarchy(); ++i) {
    Input::PressKey(Key::Escape);
    h->RunSeconds(0.5f);
  }
  ASSERT_TRUE(h->Tap("Canvas/PausePopup/Panel/Map"));
  h->RunSeconds(0.5f);
  ASSERT_TRUE(h->Tap("Canvas/LostHeart(Clone)/Panel/Leave"));
  ASSERT_TRUE(RunUntilScene("Map"));
  ASSERT_TRUE(h->RunUntil([] { return ShownLessonPanel() != nullptr; }, 3));
  EXPECT_EQ(TutorialMap::currentStep, 8);
  Shot("map-lesson-step8");
  Note();
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(TapNoting());
  Shot("map-lesson-step13");
  ASSERT_TRUE(TapNoting());
  EXPECT_EQ(steps, (std::vector<int>{8, 12, 13}));
  EXPECT_FALSE(ShownLessonPanel());
  EXPECT_FALSE(TutorialMap::isTutorialMap);
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialSubHeart"));
}

// A highlight circle draws itself in half a second; its hand comes once it is drawn.
TEST_F(MapLesson, TheCircleDrawsItselfThenShowsItsHand) {
  Boot("");
  ASSERT_NO_FATAL_FAILURE(FromTheMenu());
  for (int i = 0; i < 8 && TutorialMap::currentStep != 1; ++i) ASSERT_TRUE(TapLessonPanel(*h));
  GameObject* circle = h->Find("Canvas/TutorialMap(Clone)/Step1/Pointer/Circle");
  ASSERT_TRUE(circle);
  GameObject* hand = h->Find("Canvas/TutorialMap(Clone)/Step1/Pointer/hand");
  // Shown again from the start: a panel shown twice draws its circle twice.
  TutorialMap::SetStep(15);
  TutorialMap::SetStep(1);
  Image* img = circle->GetComponent<Image>();
  EXPECT_LT(img->fillAmount, 0.1f);
  EXPECT_FALSE(hand && hand->activeSelf());
  h->RunSeconds(0.25f);
  EXPECT_NEAR(img->fillAmount, 0.5f, 0.1f);
  EXPECT_FALSE(hand && hand->activeSelf());
  h->RunSeconds(0.35f);
  EXPECT_FLOAT_EQ(img->fillAmount, 1);
  ASSERT_TRUE(hand);
  EXPECT_TRUE(hand->activeSelf());
}

}  // namespace
}  // namespace ze::test

namespace ze::test {
namespace {

// The bonus-level tutorial on the map: step 1 raises the bonus node above the overlay with
// its hand, step 2 lowers it and hides the hand, 0 and 3 only show their panels; while it
// is in the scene the map lesson stays hidden; its end writes its key.
TEST_F(MapLesson, TheBonusTutorialRaisesTheBonusNodeThenLowersIt) {
  ToTheMap(3);
  LoadData* data = LoadData::instance.get();
  ASSERT_TRUE(data && TutorialMap::instance);
  data->levelBonusTutorial = 10;
  GameObject* root = GameObject::Create("TutorialBonus", h->Find("Canvas")->transform(), true);
  std::vector<Ref<GameObject>> panels;
  for (int i = 0; i < 4; ++i) {
    GameObject* p = GameObject::Create("Step" + std::to_string(i), root->transform(), true);
    p->SetActive(false);
    panels.emplace_back(p);
  }
  auto* bonus = root->AddComponent<TutorialBonus>();
  bonus->Tutorial = panels;
  h->Step();
  EXPECT_EQ(TutorialBonus::intance.get(), bonus);
  EXPECT_FALSE(TutorialMap::instance->gameObject()->activeSelf()) << "the map lesson gives way";
  auto shown = [&] {
    for (int i = 0; i < 4; ++i)
      if (panels[size_t(i)]->activeSelf()) return i;
    return -1;
  };
  GameObject* node = h->Find("Canvas/MapArea/grid/Res1/Level (10)");
  ASSERT_TRUE(node);

  bonus->SetStep(0);
  EXPECT_EQ(shown(), 0);
  EXPECT_TRUE(TutorialBonus::isTutorialBonus);
  bonus->SetStep(1);
  EXPECT_EQ(shown(), 1);
  Canvas* layer = node->GetComponent<Canvas>();
  ASSERT_TRUE(layer);
  EXPECT_TRUE(layer->overrideSorting);
  EXPECT_EQ(layer->sortingOrder, 6);
  GameObject* hand = node->FindChild("handBonus");
  ASSERT_TRUE(hand);
  EXPECT_TRUE(hand->activeSelf());
  EXPECT_EQ(hand->transform()->localPosition().y, 15);
  bonus->SetStep(2);
  EXPECT_EQ(shown(), 2);
  EXPECT_EQ(layer->sortingOrder, 1);
  EXPECT_FALSE(hand->activeSelf());
  bonus->SetStep(3);
  EXPECT_EQ(shown(), 3);
  bonus->SetStep(7);  // outside its steps: recorded only
  EXPECT_EQ(TutorialBonus::currentStep, 7);
  EXPECT_EQ(shown(), 3);
  bonus->FinishTutorialBonus();
  EXPECT_FALSE(TutorialBonus::isTutorialBonus);
  EXPECT_TRUE(PlayerPrefs::HasKey("keyTutorialBonus"));
  EXPECT_FALSE(root->activeSelf());
}

}  // namespace
}  // namespace ze::test
