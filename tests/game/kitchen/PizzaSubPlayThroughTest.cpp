// The pizza and sandwich restaurants played as a player would: a save that reached level
// 221 (or just won 280), the menu, the map's node, the first day with its tutorial to the
// won screen and out; and no-burn levels lost by a burnt pizza and a burnt bun.
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameSetting.h"
#include "game/flow/GameWin.h"
#include "game/kitchen/KitchenStation.h"
#include "game/play/GameManage.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/kitchen/PizzaSubPlayer.h"
#include "support/RewardPopups.h"
#include "support/MapLesson.h"

namespace ze::test {
namespace {

using S = GameSetting;

// Each test body walks from the map into a level through OpenLevel. The two day tests then let a
// player bot cook until WinAndLeave sees the won screen, while the burnt-food tests tap the
// stations directly. Both bots get the fixture's harness pointer by reference, so they act in the
// same running game as the test.
class PizzaSubPlayThrough : public FlowTest {
 protected:
  // Needs the map on screen with the level's node present. The daily wheel is closed before the
  // node is tapped, and the level popup gets one second before Play. The last single step comes
  // after the scene change, so callers can read what the restaurant sets up as it starts.
  void OpenLevel(int level, int restaurant) {
    const std::string node =
        "Canvas/MapArea/grid/Res" + std::to_string(restaurant) + "/Level (" + std::to_string(level) + ")";
    ASSERT_TRUE(h->Find(node));
    CloseDailyWheel(*h);
    ASSERT_TRUE(h->Tap(node));
    h->RunSeconds(1);
    ASSERT_TRUE(h->Tap("Canvas/LevelScreen/Panel/Play"));
    ASSERT_TRUE(RunUntilScene("Restaurant" + std::to_string(restaurant)));
    h->Step();
  }
  // Lets the bot play up to 300 seconds, then requires the won screen, since a level can also end
  // lost; the message prints the coins against the first star's target. The panel must report
  // finished and the lucky box must be claimed before btnGreat is tapped. Leaving restaurant 6 has
  // to end in Upgrade6, not on the map.
  void WinAndLeave(KitchenPlayer& bot, int restaurant) {
    GameManage* gm = GameManage::instance.get();
    ASSERT_TRUE(bot.PlayToTheEnd(300));
    ASSERT_TRUE(gm->_gameWin->activeSelf()) << "coins " << S::Current_Coins << " of " << S::STAR1;
    GameWin* win = gm->_gameWin->GetComponent<GameWin>();
    ASSERT_TRUE(h->RunUntil([&] { return win->finished(); }, 10));
    Shot("r" + std::to_string(restaurant) + "-won");
    ClaimLuckyBox(*h);
    ASSERT_TRUE(h->Tap("Canvas/GameWin/Panel/btnGreat"));
    const std::string scene = "Restaurant" + std::to_string(restaurant);
    ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() != scene; }, 10));
    EXPECT_EQ(h->ActiveSceneName(), "Upgrade" + std::to_string(restaurant)) << "the band's upgrade shop";
  }
  PizzaPlayer pizza{h};
  SubPlayer subs{h};
};

TEST_F(PizzaSubPlayThrough, ThePizzeriasFirstDayToTheWonScreenAndOut) {
  ToTheMap(221);
  OpenLevel(221, 6);
  ASSERT_EQ(S::Num_Levels, 221);
  h->RunSeconds(0.5f);
  Shot("pizza-tutorial-panel");
  pizza.PlayPizzaDay();
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialPizzaDay1"));
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialChicken"));
  EXPECT_EQ(GameManage::instance->SetState_Square_Pan["Sausage0"], 0) << "the served pizza left its oven";
  // Tries a tap every half second, at most 60 times, until the bot reports PizzaTable, meaning a
  // pizza has just gone into the oven. Running out of tries fails nothing here, because the loop
  // serves the picture taken two seconds later.
  for (int i = 0; i < 60 && pizza.Act() != "PizzaTable"; ++i) h->RunSeconds(0.5f);
  h->RunSeconds(2);
  Shot("pizza-oven");
  WinAndLeave(pizza, 6);
  EXPECT_EQ(PlayerPrefs::GetInt("Levels"), 222);
}

TEST_F(PizzaSubPlayThrough, ANoBurnPizzaLevelIsLostByABurntPizza) {
  ToTheMap(223);
  OpenLevel(223, 6);
  GameManage* gm = GameManage::instance.get();
  // Goal 6 is the no-burn goal here; the sandwich level below loses the same way under goal 11.
  ASSERT_EQ(S::isFinish, 6);
  // Mozzarella comes at 223: its panel shows once the goal popup has gone.
  ASSERT_TRUE(h->RunUntil([&] { return h->Find("Canvas/TutorialRes6/Step8"); }, 15));
  Shot("pizza-ingredient-panel");
  ASSERT_TRUE(h->Tap("Canvas/TutorialRes6/Step8/Ok"));
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialMozarella"));
  // The first guest is the Christmas one; his lesson holds the clocks until it is read.
  ASSERT_TRUE(h->RunUntil([&] { return TapChristmasLesson(*h); }, 20));
  const std::string k = PizzaPlayer::kKitchen;
  ASSERT_TRUE(h->Tap(k + "DoughBox"));
  ASSERT_TRUE(h->Tap(k + "Sauce"));
  ASSERT_TRUE(h->Tap(k + "Mozarella"));
  h->RunSeconds(0.4f);
  ASSERT_TRUE(h->Tap(k + "PizzaTable"));
  auto* oven = h->Find(k + "Oven0")->GetComponent<KitchenStation>();
  // Waits for the done flag before counting, so the baking time doesn't matter. Ten seconds of
  // waiting plus at most five more mean the loss must come within 15 seconds of the pizza being
  // done.
  ASSERT_TRUE(h->RunUntil([&] { return oven->SucsageComplete; }, 15));
  h->RunSeconds(10);
  Shot("pizza-about-to-burn");
  ASSERT_TRUE(h->RunUntil([&] { return gm->_gameLose->activeSelf(); }, 5)) << "a burnt pizza loses at once";
  EXPECT_TRUE(oven->burn);
  // Checked on top of the visible lose panel: the level has to count as lost for good, not just
  // have its panel shown.
  EXPECT_TRUE(gm->lostForGood());
}

TEST_F(PizzaSubPlayThrough, TheSeventhRegionsFirstDayToTheWonScreenAndOut) {
  // The save starts at level 280 with 2 stars, and Levels must already read 281 on the map, before
  // any level is played.
  ToTheMap(280, 2);
  EXPECT_EQ(PlayerPrefs::GetInt("Levels"), 281) << "the starred 280 opens the seventh restaurant";
  CloseDailyWheel(*h);
  Shot("map-seventh-region");
  OpenLevel(281, 7);
  ASSERT_EQ(S::Num_Levels, 281);
  h->RunSeconds(0.5f);
  Shot("sub-tutorial-panel");
  subs.PlaySubDay();
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialSubwayDay1"));
  EXPECT_EQ(GameManage::instance->SetState_ListDish_Bugger["Bugger0"], 0) << "the first board is free again";
  // Same polling as on the pizza day, but it stops at the meat tap, so the picture shows a board
  // with a bun and meat on it.
  for (int i = 0; i < 60 && subs.Act() != "Meat"; ++i) h->RunSeconds(0.5f);
  h->RunSeconds(1);
  Shot("sub-boards");
  WinAndLeave(subs, 7);
  EXPECT_EQ(PlayerPrefs::GetInt("Levels"), 282);
}

TEST_F(PizzaSubPlayThrough, ANoBurnSandwichLevelIsLostByABurntBun) {
  ToTheMap(284);
  OpenLevel(284, 7);
  GameManage* gm = GameManage::instance.get();
  ASSERT_EQ(S::isFinish, 11);
  ASSERT_TRUE(h->RunUntil([&] { return h->Find("Canvas/TutorialRes7/Step6"); }, 15)) << "cheese comes at 284";
  ASSERT_TRUE(h->Tap("Canvas/TutorialRes7/Step6/Ok"));
  const std::string k = SubPlayer::kKitchen;
  ASSERT_TRUE(h->Tap(k + "BunBox"));
  auto* slot = h->Find(k + "OvenSlot0")->GetComponent<KitchenStation>();
  ASSERT_TRUE(h->RunUntil([&] { return slot->MeatCompletel; }, 15));
  // The donut goes in after the bun is done, so both stations are busy at once. The loss must
  // follow within 4 + 12 = 16 seconds, and slot->burn below ties it to the bun.
  ASSERT_TRUE(h->Tap(k + "DonutBox"));  // fries while the bun's countdown runs
  h->RunSeconds(4);
  Shot("sub-donut-and-bun");
  ASSERT_TRUE(h->RunUntil([&] { return gm->_gameLose->activeSelf(); }, 12)) << "a burnt bun loses at once";
  EXPECT_TRUE(slot->burn);
  EXPECT_TRUE(gm->lostForGood());
}

}  // namespace
}  // namespace ze::test
