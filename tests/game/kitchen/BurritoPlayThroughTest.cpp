// The burrito restaurant played as a player would: a save that reached level 31, the
// menu, the map dragged to its node, the first day with its tutorial to the won screen
// and out; and a no-burn level lost by a burnt burrito.
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameSetting.h"
#include "game/flow/GameWin.h"
#include "game/flow/TutorialRes2.h"
#include "game/kitchen/KitchenStation.h"
#include "game/play/GameManage.h"
#include "tests/game/kitchen/MapPlayThrough.h"
#include "tests/game/kitchen/BurritoPlayer.h"
#include "tests/game/kitchen/DonutPlayer.h"
#include "game/flow/TutorialRes3.h"
#include "support/MapLesson.h"

namespace ze::test {
namespace {

using S = GameSetting;

// BurritoPlayer takes the fixture's unique_ptr by reference, not the Harness itself, so the bots
// are built along with the fixture, before a test's first line runs. h comes from the base class
// and therefore exists before either member.
class BurritoPlayThrough : public MapPlayThrough {
 protected:
  BurritoPlayer bot{h};
  DonutPlayer donuts{h};
};

TEST_F(BurritoPlayThrough, TheFirstDayWithItsTutorialToTheWonScreenAndOut) {
  ToTheMap(31);
  OpenLevel(31);
  GameManage* gm = GameManage::instance.get();
  ASSERT_TRUE(gm);
  ASSERT_EQ(S::Num_Levels, 31);
  h->RunSeconds(0.5f);
  Shot("burrito-tutorial-panel");
  // The panels must be played out before Act() takes over: PlayBurritoDay() expects to start at
  // step 0 and, when all goes well, returns with the tutorial flag down. The checks below read
  // what it leaves behind.
  bot.PlayBurritoDay();
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialRes2Day1"));
  EXPECT_FALSE(h->Find("Canvas/TutorialRes2"));
  EXPECT_FALSE(h->Find(BurritoPlayer::kKitchen + "BurritoPlate0/Burrito")) << "the served burrito left its plate";
  // At most 40 looks half a second apart, about 20 seconds of play. Earlier looks may tap other
  // things, such as DishStack and then Tortilla. The loop ends on the Cheese tap itself, before
  // the wait in its body, so the second below is what gives the cheese time on the grill.
  for (int i = 0; i < 40 && bot.Act() != "Cheese"; ++i) h->RunSeconds(0.5f);
  h->RunSeconds(1);
  Shot("burrito-cooking");
  ASSERT_TRUE(bot.PlayToTheEnd(240));
  ASSERT_TRUE(gm->_gameWin->activeSelf()) << "coins " << S::Current_Coins << " of " << S::STAR1;
  EXPECT_GE(S::Current_Coins, S::STAR1);
  GameWin* win = gm->_gameWin->GetComponent<GameWin>();
  ASSERT_TRUE(h->RunUntil([&] { return win->finished(); }, 10));
  ClaimLuckyBox(*h);
  ASSERT_TRUE(h->Tap("Canvas/GameWin/Panel/btnGreat"));
  // Waits for any change of scene and only then checks the name, so a wrong destination fails with
  // its own name instead of as a timeout.
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() != "Restaurant2"; }, 10));
  EXPECT_EQ(h->ActiveSceneName(), "Upgrade2") << "the band's upgrade shop";
  h->RunSeconds(1);
  Shot("burrito-out");
  EXPECT_EQ(PlayerPrefs::GetInt("Levels"), 32);
}

TEST_F(BurritoPlayThrough, ANoBurnLevelIsLostByABurntBurrito) {
  ToTheMap(37);
  OpenLevel(37);
  GameManage* gm = GameManage::instance.get();
  ASSERT_EQ(S::isFinish, 6);
  // A running tutorial holds off burning, so the loss below depends on this flag being down.
  EXPECT_FALSE(TutorialRes2::isTutorial);
  const std::string k = BurritoPlayer::kKitchen;
  ASSERT_TRUE(h->Tap(k + "DishStack"));
  ASSERT_TRUE(h->Tap(k + "Tortilla"));
  auto* grill = h->Find(k + "Grill0")->GetComponent<KitchenStation>();
  ASSERT_TRUE(h->RunUntil([&] { return grill->BurritoComplete; }, 15));
  // No cheese is added and nothing is lifted off the grill, so the finished tortilla stays on the
  // heat. Ten seconds here and up to five below mean the loss must have come within 15 seconds of
  // BurritoComplete.
  h->RunSeconds(10);
  Shot("burrito-about-to-burn");
  ASSERT_TRUE(h->RunUntil([&] { return gm->_gameLose->activeSelf(); }, 5)) << "a burnt burrito loses at once";
  EXPECT_TRUE(grill->burn);
  EXPECT_TRUE(gm->lostForGood());
  h->RunSeconds(1);
  Shot("burrito-lost");
}

TEST_F(BurritoPlayThrough, TheDonutShopsFirstDayToTheWonScreenAndOut) {
  ToTheMap(71);
  OpenLevel(71, 3);
  GameManage* gm = GameManage::instance.get();
  ASSERT_EQ(S::Num_Levels, 71);
  h->RunSeconds(0.5f);
  Shot("donut-tutorial-panel");
  donuts.PlayDonutDay();
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialDay1Res3"));
  EXPECT_FALSE(PlayerPrefs::HasKey("TutorialDay2Res3"));
  EXPECT_FALSE(h->Find(DonutPlayer::kKitchen + "DonutPlate0/Donut")) << "the served donut left its plate";
  // Up to 60 looks, about 30 seconds of play, ending as soon as Vanilla is tapped so that the
  // picture shows that moment.
  for (int i = 0; i < 60 && donuts.Act() != "Vanilla"; ++i) h->RunSeconds(0.5f);
  Shot("donut-plated");
  ASSERT_TRUE(donuts.PlayToTheEnd(240));
  ASSERT_TRUE(gm->_gameWin->activeSelf()) << "coins " << S::Current_Coins << " of " << S::STAR1;
  GameWin* win = gm->_gameWin->GetComponent<GameWin>();
  ASSERT_TRUE(h->RunUntil([&] { return win->finished(); }, 10));
  Shot("donut-won");
  ClaimLuckyBox(*h);
  ASSERT_TRUE(h->Tap("Canvas/GameWin/Panel/btnGreat"));
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() != "Restaurant3"; }, 10));
  EXPECT_EQ(h->ActiveSceneName(), "Upgrade3") << "the band's upgrade shop";
  EXPECT_EQ(PlayerPrefs::GetInt("Levels"), 72);
}

TEST_F(BurritoPlayThrough, ANoBurnDonutLevelIsLostByABurntDonut) {
  ToTheMap(76);
  OpenLevel(76, 3);
  GameManage* gm = GameManage::instance.get();
  ASSERT_EQ(S::isFinish, 6);
  // The glaze came at level 74: its panel shows once the goal popup has gone.
  ASSERT_TRUE(TutorialRes3::isTutorial);
  ASSERT_TRUE(h->RunUntil([&] { return h->Find("Canvas/TutorialRes3/Step11"); }, 15));
  Shot("donut-ingredient-panel");
  // The flag and the key are checked with no game time run after the tap, so OK has to take effect
  // at once.
  ASSERT_TRUE(h->Tap("Canvas/TutorialRes3/Step11/Ok"));
  EXPECT_FALSE(TutorialRes3::isTutorial);
  EXPECT_TRUE(PlayerPrefs::HasKey("DonutTopping1"));
  // The first guest is the Christmas one; his lesson holds the clocks until it is read.
  ASSERT_TRUE(h->RunUntil([&] { return TapChristmasLesson(*h); }, 20));
  const std::string k = DonutPlayer::kKitchen;
  ASSERT_TRUE(h->Tap(k + "DonutSource"));
  auto* fryer = h->Find(k + "Fryer0")->GetComponent<KitchenStation>();
  ASSERT_TRUE(h->RunUntil([&] { return fryer->MeatCompletel; }, 15));
  // Nothing is tapped once the fryer reports MeatCompletel, so the donut stays in. Two seconds
  // here and up to 12 below leave 14 seconds for it to burn.
  h->RunSeconds(2);
  Shot("donut-cooked");
  ASSERT_TRUE(h->RunUntil([&] { return gm->_gameLose->activeSelf(); }, 12)) << "a burnt donut loses at once";
  EXPECT_TRUE(fryer->burn);
  Shot("donut-burnt-lost");
}

}  // namespace
}  // namespace ze::test
