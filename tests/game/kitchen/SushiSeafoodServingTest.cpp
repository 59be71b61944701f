// Serving in the sushi and seafood restaurants by taps: a garnished sushi, a soup bowl that
// frees its place, a tea nobody asked for, and a fish thrown away in an endless level.
#include "KitchenFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameSetting.h"
#include "game/flow/GameLost.h"
#include "game/kitchen/ItemFood.h"
#include "game/play/PlayerController.h"
#include "game/play/ServingSlot.h"

namespace ze {
namespace {

using S = GameSetting;

class SushiSeafoodServing : public KitchenTest {
 protected:
  // Sets the upgrades to 1 and the cooking times to 5 seconds before Boot, so the tests can wait a
  // fixed 5.1 seconds for food. The keys mark lessons as seen, which keeps their panels from
  // covering the kitchen. A goal of 0 boots an endless level.
  void BootAt(int restaurant, int level, int goal = 1) {
    for (int* u : {&S::RiceUp, &S::TunaUp, &S::WasabiUp, &S::GingerUp, &S::PanSushiUp, &S::PanSoupUp, &S::TeaUp,
                   &S::TeaMachineUp, &S::OnionUp, &S::FishUp, &S::Soda3Up, &S::CokeMachineUp})
      *u = 1;
    S::TimeRice = S::TimeSoup = S::TimeTea = S::TimeFish = S::TimeMachinCoke = 5;
    Boot({.restaurant = restaurant, .level = level, .goal = goal, .food1 = restaurant == 4 ? 6 : 1,
          .food2 = restaurant == 4 ? 2 : 0, .food3 = 0,
          .keys = {"TutorialDay1Res4", "TutorialDay2Res4", "TutorialSeaweed", "TutorialOnion", "TutorialSeafoodDay1",
                   "TutorialMazine", "TutorialLettuce"}});
  }
  // The first seated customer, its order made to ask for `dish` first.
  PlayerController* Asking(int dish) {
    // Waits up to 60 seconds of game time and returns null if nobody sits down, so callers assert
    // the result. Only the first entry is overwritten; the rest of the customer's order stays as
    // the game made it.
    PlayerController* found = nullptr;
    h->RunUntil(
        [&] {
          for (auto* c : gm().gameObject()->GetComponentsInChildren<PlayerController>())
            if (c->_isSeated && !c->_isLeave && !found) found = c;
          return found != nullptr;
        },
        60);
    if (found) found->_orderFood[0] = dish;
    return found;
  }
};

TEST_F(SushiSeafoodServing, AGarnishedSushiIsPaidAndLeavesAnEmptyPlate) {
  BootAt(4, 150);
  ASSERT_TRUE(Tap("PlateStack"));
  ASSERT_TRUE(Tap("RiceCooker"));
  h->RunSeconds(5.1f);
  ASSERT_TRUE(Tap("Rice/Portion0"));
  ASSERT_TRUE(Tap("Tuna"));
  ASSERT_TRUE(Tap("Mat"));
  h->RunSeconds(1.1f);
  ASSERT_TRUE(Tap("Mat"));
  ASSERT_TRUE(Tap("Wasabi"));
  ASSERT_TRUE(Tap("Ginger"));
  // The plain tuna sushi has id 1. Wasabi and ginger turn the same plate into dish 25, which is
  // what the customer is then made to ask for.
  ASSERT_EQ(Slot("SushiPlate0")->idFood, 25);
  PlayerController* c = Asking(25);
  ASSERT_TRUE(c);
  const int coins = S::numCoinFood;
  ASSERT_TRUE(Tap("SushiPlate0"));
  h->Step();
  EXPECT_GT(S::numCoinFood, coins) << "the garnished sushi is paid";
  EXPECT_EQ(c->_orderFood[0], 0);
  EXPECT_EQ(State(gm().SetState_ListDish_Bugger, "Bugger0"), 0);
  for (const char* part : {"SushiPlate0/Dish", "SushiPlate0/Sushi", "SushiPlate0/Wasabi", "SushiPlate0/Ginger"})
    EXPECT_FALSE(Obj(part)->activeSelf()) << part;
  // Hidden parts alone would not prove that the place is free, so a new plate is laid on it.
  ASSERT_TRUE(Tap("PlateStack"));
  EXPECT_EQ(State(gm().SetState_ListDish_Bugger, "Bugger0"), 1) << "the plate is used again";
}

TEST_F(SushiSeafoodServing, AServedSoupFreesItsBowlAndATeaNobodyWantsStays) {
  BootAt(4, 150);
  ASSERT_TRUE(Tap("SoupMachine"));
  h->RunSeconds(5.1f);
  ASSERT_EQ(Slot("Bowl0")->idFood, 33);
  // The tea was never tapped: its machine filled the cup by itself during the same 5.1 seconds
  // that cooked the soup.
  ASSERT_EQ(Slot("TeaMachine/Cup0")->idFood, 35);
  PlayerController* c = Asking(33);
  ASSERT_TRUE(c);
  // The customer's remaining entries are random to this test, so a tea among them is struck out.
  // Otherwise the tap on the cup could be a proper sale.
  for (int& item : c->_orderFood)
    if (item == 35) item = 0;
  const int coins = S::numCoinFood;
  ASSERT_TRUE(Tap("TeaMachine/Cup0"));
  h->Step();
  EXPECT_EQ(Slot("TeaMachine/Cup0")->idFood, 35) << "an unneeded tea stays in its cup";
  EXPECT_EQ(S::numCoinFood, coins);
  ASSERT_TRUE(Tap("Bowl0"));
  h->Step();
  EXPECT_GT(S::numCoinFood, coins);
  // The bowl's place is tracked in List_Fried, so it must read 0 before the machine can fill it
  // again.
  EXPECT_EQ(State(gm().List_Fried, "Fried0"), 0);
  EXPECT_FALSE(Obj("Bowl0")->activeSelf());
  ASSERT_TRUE(Tap("SoupMachine"));
  h->RunSeconds(5.1f);
  EXPECT_EQ(State(gm().List_Fried, "Fried0"), 1) << "the freed bowl is filled again";
}

TEST_F(SushiSeafoodServing, AFishThrownAwayInAnEndlessLevelCounts) {
  BootAt(5, 200, 0);
  ASSERT_TRUE(Tap("FishTray"));
  h->RunSeconds(5.1f);
  ASSERT_TRUE(Tap("FishPan0"));
  ASSERT_EQ(Slot("FishDish0")->idFood, 1);
  // The count is taken before both taps, so the later check for exactly one more shows that the
  // arming tap adds nothing.
  const int before = S::numBuyEl;
  h->RunSeconds(0.6f);
  ASSERT_TRUE(Tap("FishDish0"));  // nobody asks: the first tap only arms the throw
  EXPECT_EQ(Slot("FishDish0")->idFood, 1);
  // The second tap has to follow soon after the first to count as a throw; here the gap is 0.2
  // seconds.
  h->RunSeconds(0.2f);
  ASSERT_TRUE(Tap("FishDish0"));
  EXPECT_EQ(Slot("FishDish0")->idFood, 0);
  EXPECT_EQ(S::numBuyEl, before + 1);
  EXPECT_EQ(GameLost::erroEndless, 2);
  // In an endless level the thrown fish is recorded as an error of kind 2, but it does not end the
  // game for good.
  EXPECT_FALSE(gm().lostForGood());
}

}  // namespace
}  // namespace ze
