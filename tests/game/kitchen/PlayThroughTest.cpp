// Whole levels played through the kitchen as a player would: from the menu and the map
// into level 1 with its tutorial, on to level 2 without one, each to the won screen; and a
// no-burn level lost by a burnt patty.
#include <functional>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/flow/GameWin.h"
#include "game/flow/LevelScreen.h"
#include "game/flow/TutorialBurn.h"
#include "game/flow/TutorialController.h"
#include "game/kitchen/KitchenStation.h"
#include "game/play/GameManage.h"
#include "game/play/PlayerController.h"
#include "game/play/ServingSlot.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/kitchen/BurgerPlayer.h"
#include "support/RewardPopups.h"
#include "support/MapLesson.h"

namespace ze::test {
namespace {

using S = GameSetting;
using TC = TutorialController;
const std::string kK = "Canvas/Kitchen/Restaurant1/";

class PlayThrough : public FlowTest {
 protected:
  std::vector<PlayerController*> Seated() { return bot.Seated(); }
  std::string Act() { return bot.Act(); }
  bool PlayToTheEnd(GameManage*, float maxSeconds) { return bot.PlayToTheEnd(maxSeconds); }
  BurgerPlayer bot{h};
};

TEST_F(PlayThrough, LevelOneWithItsTutorialThenLevelTwoToTheWonScreens) {
  Boot("Loading");
  ASSERT_TRUE(RunUntilScene("MainMenu"));
  h->Step();
  ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
  ASSERT_TRUE(RunUntilScene("Map"));
  h->RunSeconds(0.5f);
  // The first visit's lesson leads to level 1 and its Play.
  ASSERT_TRUE(TapThroughFirstMapVisit(*h));
  ASSERT_TRUE(TapLessonPanel(*h));
  ASSERT_TRUE(RunUntilScene("Restaurant1"));
  GameManage* gm = GameManage::instance.get();
  ASSERT_TRUE(gm);
  h->Step();

  // The first day: a burger, the tip, a drink.
  ASSERT_TRUE(TC::isTutorial);
  EXPECT_EQ(TC::CurrentStep, 0);
  ASSERT_TRUE(h->RunUntil([&] { return Seated().size() == 1; }, 20));
  ASSERT_TRUE(h->Tap("Canvas/Tutorial/Step0/Bun1"));
  ASSERT_TRUE(h->Tap("Canvas/Tutorial/Step1/MeatTray"));
  EXPECT_EQ(TC::CurrentStep, 2);
  ASSERT_TRUE(h->RunUntil([&] { return TC::CurrentStep == 3; }, 10));
  Shot("kitchen-tutorial-cooked");
  ASSERT_TRUE(h->Tap("Canvas/Tutorial/Step2/hand"));
  EXPECT_EQ(TC::CurrentStep, 4);
  ASSERT_TRUE(h->Tap("Canvas/Tutorial/Step4/btnDish1"));
  EXPECT_EQ(TC::CurrentStep, 5);
  EXPECT_EQ(gm->CountCus, 1);
  ASSERT_TRUE(h->RunUntil([&] { return gm->coins[0]->activeSelf(); }, 10)) << "the tip is left";
  h->RunSeconds(5);
  EXPECT_TRUE(gm->coins[0]->activeSelf()) << "tips stay until collected in the tutorial";
  EXPECT_EQ(gm->CountCus, 1) << "the next customer waits for step 6";
  ASSERT_TRUE(h->Tap("Canvas/Tutorial/Step5/hand"));
  EXPECT_EQ(TC::CurrentStep, 6);
  ASSERT_TRUE(h->RunUntil([&] { return TC::CurrentStep == 7; }, 20)) << "the second customer orders a drink";
  ASSERT_TRUE(h->RunUntil([&] { return Seated().size() == 1; }, 20));
  ASSERT_TRUE(h->Tap("Canvas/Tutorial/Step7/Coke"));
  EXPECT_EQ(TC::CurrentStep, 9);
  ASSERT_TRUE(h->RunUntil([&] { return !TC::isTutorial; }, 30)) << "the third customer ends the first day";
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialDay1"));
  EXPECT_FALSE(h->Find("Canvas/Tutorial"));

  // The rest of the level without help.
  ASSERT_TRUE(PlayToTheEnd(gm, 200));
  ASSERT_TRUE(gm->_gameWin->activeSelf()) << "coins " << S::Current_Coins << " of " << S::STAR1;
  EXPECT_GE(S::Current_Coins, S::STAR1);
  EXPECT_EQ(GameManage::num_customer, S::CUS_NUM);
  GameWin* win = gm->_gameWin->GetComponent<GameWin>();
  ASSERT_TRUE(win);
  ASSERT_TRUE(h->RunUntil([&] { return win->finished(); }, 10));
  Shot("kitchen-level1-won");

  // Level 2: no tutorial, the same kitchen.
  ClaimLuckyBox(*h);
  ASSERT_TRUE(h->Tap("Canvas/GameWin/Panel/btnGreat"));
  ASSERT_TRUE(RunUntilScene("Map"));
  h->RunSeconds(2);
  ASSERT_TRUE(TapThroughMapLesson(*h));  // the second level's lesson opens its popup
  ASSERT_TRUE(h->Find("Canvas/LevelScreen"));
  ASSERT_EQ(S::Num_Levels, 2);
  h->RunSeconds(1);
  ASSERT_TRUE(h->Tap("Canvas/LevelScreen/Panel/Play"));
  ASSERT_TRUE(RunUntilScene("Restaurant1"));
  gm = GameManage::instance.get();
  h->Step();
  EXPECT_FALSE(TC::isTutorial);
  EXPECT_FALSE(h->Find("Canvas/Tutorial"));
  ASSERT_TRUE(h->RunUntil([&] { return Seated().size() == 1; }, 20));
  h->RunSeconds(2);
  Act();
  h->RunSeconds(3);
  Shot("kitchen-cooking");
  ASSERT_TRUE(PlayToTheEnd(gm, 300));
  ASSERT_TRUE(gm->_gameWin->activeSelf()) << "coins " << S::Current_Coins << " of " << S::STAR1;
  win = gm->_gameWin->GetComponent<GameWin>();
  ASSERT_TRUE(h->RunUntil([&] { return win->finished(); }, 10));
  EXPECT_EQ(PlayerPrefs::GetInt("Levels"), 3);
}

TEST_F(PlayThrough, ANoBurnLevelIsLostByABurntPatty) {
  // Level 27 (goal 6) of a returning player, read as its map node reads it (the map does
  // not show nodes that far yet), started from the start-up scene's saved values.
  Boot("Loading");
  ASSERT_TRUE(RunUntilScene("MainMenu"));
  PlayerPrefs::SetInt("Levels", 27);
  for (const char* k : {"TutorialDay1", "TutorialCheese", "TutorialMap1", "TutorialMap2"}) PlayerPrefs::SetInt(k, 1);
  S::Num_Levels = 27;
  LoadData::LoadInfoGameplay(27);
  LoadData::LoadTimeCharacterRandom(27);
  LoadData::LoadFood(27);
  LevelScreen::LoadStationCounts(27);
  Load("Restaurant1");
  GameManage* gm = GameManage::instance.get();
  h->Step();
  ASSERT_EQ(S::isFinish, 6);
  ASSERT_TRUE(h->Tap(kK + "MeatTray"));
  ASSERT_TRUE(h->RunUntil([] { return TutorialBurn::isTutorial; }, S::TimeMeat + 13))
      << "the first burn shows its lesson";
  Shot("kitchen-burn-lesson");
  EXPECT_FALSE(gm->lostForGood());
  ASSERT_TRUE(h->Tap(kK + "RoundPan0"));  // into the bin
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialBurn"));
  ASSERT_TRUE(h->RunUntil([&] { return gm->_gameLose->activeSelf(); }, 5));
  EXPECT_TRUE(gm->lostForGood());
  EXPECT_FALSE(gm->_gameWin->activeSelf());
}

}  // namespace
}  // namespace ze::test
