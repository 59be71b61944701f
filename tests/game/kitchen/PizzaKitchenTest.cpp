// The pizza and chicken kitchen, tap by tap: recipes both ways, the table and its double
// tap, ovens that serve, hold or bin, chicken batches, the fast-cook quarter, lock marks and
// prices by rank.
#include <string>

#include "Kitchen67Fixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/flow/GameLost.h"
#include "game/flow/TutorialRes6.h"
#include "game/kitchen/CookingClock.h"
#include "game/kitchen/DragButton6.h"
#include "game/kitchen/PizzaCook.h"
#include "game/kitchen/PizzaOrder.h"
#include "game/play/PlayerController.h"
#include "game/play/ServingSlot.h"

namespace ze {
namespace {

using S = GameSetting;
// Must equal the TimePizzaMachine value that PizzaSettings writes, or the waits below end before
// or well after the bake.
constexpr int kBake = 7;

// Reads kitchen state from the shared tables, whose keys carry burger names: Bugger0 is the table,
// Sausage0 and up the ovens, Hotdog0 and up the holding dishes. For the table, 0 is empty, 1 is
// plain dough and 2 is topped; for ovens and dishes, 0 is empty and 1 is occupied.
class Pizza : public Kitchen67Test {
 protected:
  void BootPizza(KitchenSpec s = {}, int ovens = 2, int dishes = 2, int machine = 3, int up = 1) {
    // Set before booting, because the settings function reads them during the boot.
    Counts67::ovens = ovens, Counts67::dishes = dishes, Counts67::machine = machine, Counts67::up = up;
    // A field still at its spec default is taken as not given, so level 2 becomes 260, food1 2
    // becomes 5 and food2 2 becomes 1. A test therefore cannot ask for those exact defaults, while
    // a food2 of 0 is kept.
    if (s.level == KitchenSpec{}.level) s.level = 260;
    if (s.food1 == KitchenSpec{}.food1) s.food1 = 5;
    if (s.food2 == KitchenSpec{}.food2) s.food2 = 1;
    Boot67(6, s);
  }
  int Table() { return State(gm().SetState_ListDish_Bugger, "Bugger0"); }
  int Oven(int i = 0) { return State(gm().SetState_Square_Pan, "Sausage" + std::to_string(i)); }
  int Hold(int i = 0) { return State(gm().SetState_ListDish_Hotdog, "Hotdog" + std::to_string(i)); }
  DragButton6* OvenStation(int i = 0) { return static_cast<DragButton6*>(Station("Oven" + std::to_string(i))); }
  PizzaCook* Cook(int i = 0) { return Obj("Oven" + std::to_string(i) + "/PizzaCook")->GetComponent<PizzaCook>(); }
  // Dough and the given trays, then a table tap and the 0.3 s the pizza takes to go in.
  void Bake(std::initializer_list<const char*> toppings, bool wait = true) {
    // A failed assertion here leaves only this helper; the calling test goes on and fails at its
    // own checks.
    ASSERT_TRUE(Tap("DoughBox"));
    for (const char* t : toppings) ASSERT_TRUE(Tap(t));
    h->RunSeconds(0.35f);  // not a double tap with an earlier table tap
    ASSERT_TRUE(Tap("PizzaTable"));
    h->RunSeconds(0.35f);
    // Without the wait the pizza has been in the oven for about 0.05 s on return, the 0.35 s just
    // run less the 0.3 s delay.
    if (wait) h->RunSeconds(kBake);
  }
};

// Checks the two lookups against a table indexed by recipe id, with no scene needed. Sauce,
// mozzarella and peppers make 1 + 2 + 4 = 7, which is recipe 5, while peppers alone make 4, which
// is no recipe.
TEST(PizzaRecipes, EveryToppingSetBothWays) {
  // Bits: 1 sauce, 2 mozzarella, 4 peppers, 8 mushrooms, 16 pepperoni.
  const int recipes[13] = {0, 1, 2, 3, 5, 7, 9, 11, 15, 19, 23, 27, 31};
  for (int set = 0; set < 32; ++set) {
    int want = -1;
    // Starts at 1 because entry 0 is only a filler; otherwise the empty set would match id 0
    // instead of expecting -1.
    for (int id = 1; id <= 12; ++id)
      if (recipes[id] == set) want = id;
    EXPECT_EQ(PizzaRecipe(set), want) << "toppings " << set;
  }
  for (int id = 1; id <= 12; ++id) EXPECT_EQ(PizzaToppings(id), recipes[id]) << id;
  EXPECT_EQ(PizzaToppings(5), kPizzaSauce | kPizzaMozarella | kPizzaPeppers) << "recipe 5 has its sauce";
  EXPECT_EQ(PizzaToppings(0), 0);
  EXPECT_EQ(PizzaToppings(13), 0);
}

// Bakes real pizzas and compares the recipe read from the oven with the expected id. Sauce,
// mozzarella and pepperoni make 1 + 2 + 16 = 19, recipe 9; sauce and pepperoni make 17, which is
// not in the table, so the result is -1. The fifth topping set is tapped with pepperoni before
// mushrooms, so tap order must not matter.
TEST_F(Pizza, TheOvenPizzaTellsItsRecipeByWhatItShows) {
  struct Case {
    std::initializer_list<const char*> toppings;
    int id;
  };
  for (const Case& c : {Case{{"Sauce", "Mozarella"}, 3}, Case{{"Sauce", "Mozarella", "Pepperoni"}, 9},
                        Case{{"Sauce", "Pepperoni"}, -1}, Case{{"Mozarella"}, 2}, Case{{"Mozarella", "Peppers"}, -1},
                        Case{{"Sauce", "Mozarella", "Peppers"}, 5}, Case{{"Sauce", "Peppers", "Mushrooms"}, -1},
                        Case{{"Sauce", "Mozarella", "Peppers", "Pepperoni", "Mushrooms"}, 12}}) {
    SCOPED_TRACE(c.id);
    BootPizza({.goal = 1}, 1);
    Bake(c.toppings);
    EXPECT_EQ(Cook()->SetIdFood(), c.id);
    EXPECT_EQ(Slot("Oven0")->idFood, c.id) << "the baked pizza's serving slot holds its recipe";
    EXPECT_TRUE(OvenStation()->SucsageComplete);
    EXPECT_EQ(h->SpriteOf(K("Oven0/PizzaCook/Pizza")), "Restaurant6/bun-pizza-done");
  }
}

TEST_F(Pizza, TheTableTakesDoughThenEachToppingOnce) {
  BootPizza();
  ASSERT_TRUE(Tap("Sauce"));
  EXPECT_EQ(Table(), 0) << "no dough yet";
  EXPECT_EQ(NewSound(), "");
  ASSERT_TRUE(Tap("DoughBox"));
  EXPECT_EQ(Table(), 1);
  EXPECT_TRUE(Shown("PizzaTable/OnTable/Pizza"));
  ASSERT_TRUE(Tap("DoughBox"));
  EXPECT_EQ(Table(), 1) << "one pizza at a time";
  // Discards the sounds of the dough taps, so the next check hears only the sauce.
  NewSound();
  ASSERT_TRUE(Tap("Sauce"));
  EXPECT_EQ(Table(), 2);
  EXPECT_TRUE(S::ActiveSauce);
  EXPECT_TRUE(Shown("PizzaTable/OnTable/Sauce"));
  EXPECT_NE(NewSound(), "");
  ASSERT_TRUE(Tap("Sauce"));
  EXPECT_EQ(NewSound(), "") << "a second sauce is silent";
  ASSERT_TRUE(Tap("Mozarella"));
  EXPECT_TRUE(S::ActiveMorazella);
}

// Follows the table through three cases: plain dough that stays, a topped pizza that bakes after
// the delay, and a topped pizza binned by a second tap. Goal 7 is chosen for the last check, where
// binning loses the level.
TEST_F(Pizza, ATableTapBakesAfterADelayAndADoubleTapThrowsAway) {
  BootPizza({.goal = 7});
  ASSERT_TRUE(Tap("DoughBox"));
  h->RunSeconds(0.35f);
  ASSERT_TRUE(Tap("PizzaTable"));
  h->RunSeconds(0.35f);
  EXPECT_EQ(Table(), 1) << "a dough-only table cannot be baked";
  EXPECT_EQ(Oven(), 0);
  ASSERT_TRUE(Tap("Sauce"));
  ASSERT_TRUE(Tap("PizzaTable"));
  EXPECT_EQ(Oven(), 0) << "the pizza goes in after 0.3 s";
  h->RunSeconds(0.35f);
  EXPECT_EQ(Oven(), 1);
  EXPECT_EQ(Table(), 0);
  EXPECT_FALSE(Shown("PizzaTable/OnTable"));
  EXPECT_TRUE(Shown("Oven0/PizzaCook/Sauce"));
  EXPECT_TRUE(Cook()->SauceActive);
  EXPECT_FALSE(S::ActiveSauce) << "the flags went with the pizza";
  EXPECT_TRUE(Shown("Oven0/Clock"));

  ASSERT_TRUE(Tap("DoughBox"));
  ASSERT_TRUE(Tap("Sauce"));
  // Separates the coming pair of taps from earlier ones, so that exactly these two form the double
  // tap.
  h->RunSeconds(0.35f);
  ASSERT_TRUE(Tap("PizzaTable"));
  ASSERT_TRUE(Tap("PizzaTable"));
  EXPECT_EQ(Table(), 0) << "two quick taps bin the topped pizza";
  EXPECT_TRUE(S::hasBin);
  // Runs past the 0.3 s delay started by the first tap, so its load has had its chance to fill
  // oven 1.
  h->RunSeconds(0.4f);
  EXPECT_EQ(Oven(1), 0) << "the pending load finds the table empty";
  EXPECT_TRUE(gm().lostForGood()) << "goal 7 forbids the bin";
}

TEST_F(Pizza, ADoubleTapInTheTutorialStillBakes) {
  BootPizza({.goal = 7});
  // The same two quick taps as in the bin case, with only this flag changed: the second tap must
  // not bin, and the load from the first goes through.
  TutorialRes6::isTutorial = true;
  ASSERT_TRUE(Tap("DoughBox"));
  ASSERT_TRUE(Tap("Sauce"));
  h->RunSeconds(0.35f);
  ASSERT_TRUE(Tap("PizzaTable"));
  ASSERT_TRUE(Tap("PizzaTable"));
  h->RunSeconds(0.35f);
  EXPECT_EQ(Oven(), 1);
  TutorialRes6::isTutorial = false;
}

TEST_F(Pizza, EveryOvenBusyKeepsThePizzaOnTheTable) {
  BootPizza({}, 1);
  // Neither call waits for the bake, so the second pizza is sent while the only oven is still
  // within its 7 seconds.
  Bake({"Sauce"}, false);
  Bake({"Sauce"}, false);
  EXPECT_EQ(Oven(), 1);
  EXPECT_EQ(Table(), 2) << "it stays and can be sent again";
}

TEST_F(Pizza, AnUnorderedPizzaMovesToTheFirstFreeDishOnce) {
  // Three opened foods are enough for sauce, mozzarella and peppers, and the single holding dish
  // makes the second pizza find no free place.
  BootPizza({.food1 = 3}, 2, 1);
  Bake({"Sauce", "Mozarella", "Peppers"});
  ASSERT_TRUE(Tap("Oven0"));
  EXPECT_EQ(Hold(), 1);
  EXPECT_EQ(Slot("HoldDish0")->idFood, 5);
  EXPECT_EQ(Slot("Oven0")->idFood, 0);
  for (const char* l : {"Sauce", "Mozarella", "Peppers"}) EXPECT_TRUE(Shown(std::string("HoldDish0/Pizza/") + l)) << l;
  for (const char* l : {"Pepperoni", "Mushrooms"}) EXPECT_FALSE(Shown(std::string("HoldDish0/Pizza/") + l)) << l;
  EXPECT_EQ(Oven(), 0);
  EXPECT_FALSE(Shown("Oven0/PizzaCook"));
  EXPECT_FALSE(Shown("Oven0/Clock"));
  EXPECT_FALSE(OvenStation()->SucsageComplete);

  // A different recipe this time, so the slot check at the end tells this pizza (1) from the one
  // on the dish (5).
  Bake({"Sauce"});
  ASSERT_TRUE(Tap("Oven0"));
  EXPECT_EQ(Oven(), 1) << "every dish full: the pizza stays";
  EXPECT_TRUE(OvenStation()->SucsageComplete) << "still baked, so it is not baked again";
  EXPECT_EQ(Slot("Oven0")->idFood, 1);
}

TEST_F(Pizza, AnOrderedPizzaIsServedFromTheOvenByOnePress) {
  BootPizza({.level = 221, .food1 = 1, .food2 = 0}, 1);
  // The order must exist before the oven is tapped; with no one asking for recipe 1, the tap would
  // move the pizza to a dish.
  PlayerController* c = WaitingFor(1);
  ASSERT_TRUE(c);
  Bake({"Sauce"});
  const int coins = S::Current_Coins;
  ASSERT_TRUE(Tap("Oven0"));
  // One frame lets the serving finish before the coins and the oven are read.
  h->Step();
  EXPECT_GT(S::Current_Coins, coins) << "paid";
  EXPECT_EQ(Oven(), 0) << "the oven is empty";
  EXPECT_FALSE(Shown("Oven0/PizzaCook"));
  EXPECT_FALSE(OvenStation()->SucsageComplete);
  EXPECT_EQ(Hold(), 0) << "not moved to a dish as well";
  EXPECT_EQ(Slot("Oven0")->idFood, 0);
}

TEST_F(Pizza, ABurntPizzaIsBinnedAndTheBurnFlagFollowsTheOtherOvens) {
  BootPizza({.goal = 1}, 2);
  Bake({"Sauce"}, false);
  Bake({"Sauce"}, false);
  // Timed from the second pizza, which went in last and has a lead of about 0.05 s, so both ovens
  // are past baking and burning by now.
  h->RunSeconds(kBake + CookingClock::kBurnSeconds + 0.2f);
  EXPECT_TRUE(OvenStation(0)->burn);
  EXPECT_TRUE(OvenStation(1)->burn);
  // The same -1 as a pizza with an unlisted set of toppings, so a burnt one matches no recipe id.
  EXPECT_EQ(Slot("Oven0")->idFood, -1);
  EXPECT_EQ(h->SpriteOf(K("Oven0/PizzaCook/Pizza")), "Restaurant6/bun-pizza-burn");
  EXPECT_EQ(h->SpriteOf(K("Oven0/PizzaCook/Sauce")), "Restaurant6/sauce-burn");
  EXPECT_TRUE(S::hasBurn);
  // Oven 0 is emptied while oven 1 is still burnt: the shared flag has to be worked out from the
  // remaining ovens, not simply cleared by a bin.
  ASSERT_TRUE(Tap("Oven0"));
  EXPECT_EQ(Oven(0), 0);
  EXPECT_FALSE(OvenStation(0)->burn);
  EXPECT_TRUE(S::hasBurn) << "oven 1 still holds a burnt pizza";
  EXPECT_TRUE(S::hasBin);
  ASSERT_TRUE(Tap("Oven1"));
  EXPECT_FALSE(S::hasBurn);
  // The next pizza starts from raw pictures again.
  Bake({"Sauce"}, false);
  // Pictures were swapped to burnt ones on these same objects, so loading the oven has to put the
  // raw ones back.
  EXPECT_EQ(h->SpriteOf(K("Oven0/PizzaCook/Pizza")), "Restaurant6/bun-pizza");
  EXPECT_EQ(h->SpriteOf(K("Oven0/PizzaCook/Sauce")), "Restaurant6/sauce-pizza");
}

TEST_F(Pizza, ABurnLosesGoalsSixAndElevenAtOnce) {
  for (int goal : {6, 11}) {
    BootPizza({.goal = goal}, 1);
    Bake({"Sauce"});
    // The helper has already waited out the 7 seconds of baking, so only the burning time is left.
    h->RunSeconds(CookingClock::kBurnSeconds + 0.2f);
    EXPECT_TRUE(gm().lostForGood()) << goal;
  }
}

TEST_F(Pizza, FastCookQuartersABakingPizzaOnly) {
  BootPizza({}, 2);
  Bake({"Sauce"}, false);
  // Chosen to pass the shortened bake: a quarter of 7 s is 1.75 s, and about 2.05 s have been
  // counted by the time the boost is used.
  h->RunSeconds(2);
  GameData::fastCookActive = true;
  Clock("Oven0")->UsedBoostFastCook();
  h->RunSeconds(0.1f);
  EXPECT_TRUE(OvenStation()->SucsageComplete) << "2 s counted is past a quarter of 7 s";
  // The finished pizza's clock now counts towards burning. No frame runs between the two reads, so
  // an exact comparison holds.
  const float countdown = Clock("Oven0")->timeNum;
  Clock("Oven0")->UsedBoostFastCook();
  EXPECT_EQ(Clock("Oven0")->timeNum, countdown) << "a countdown is unchanged";
  GameData::fastCookActive = false;
}

// Follows one full batch on a level 3 machine, then a partial one. The Machine state is 1 while
// running and 0 when idle, a Fried state is 1 for a plate with chicken, and 14 is the dish id on
// the plates.
TEST_F(Pizza, ChickenBatchesFillTheFreePlatesOfTheMachinesLevel) {
  BootPizza({}, 2, 2, 3);
  EXPECT_TRUE(Shown("ChickenTray"));
  ASSERT_TRUE(Tap("ChickenBox"));
  EXPECT_EQ(State(gm().StateMachine, "Machine"), 1);
  EXPECT_EQ(h->SpriteOf(K("ChickenMachine")), "Restaurant6/Up3/Machine1");
  ASSERT_TRUE(Tap("ChickenMachine"));
  EXPECT_EQ(State(gm().StateMachine, "Machine"), 1) << "a running machine ignores taps";
  NewSound();
  ASSERT_TRUE(Tap("ChickenBox"));
  EXPECT_NE(NewSound(), "") << "only the tap sound";
  // Just over the 5 seconds that PizzaSettings gives the chicken.
  h->RunSeconds(5.1f);
  EXPECT_EQ(State(gm().StateMachine, "Machine"), 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(State(gm().List_Fried, "Fried" + std::to_string(i)), 1) << i;
    EXPECT_EQ(Slot("ChickenTray/ChickenPlate" + std::to_string(i) + "/Chicken")->idFood, 14) << i;
  }
  EXPECT_EQ(h->SpriteOf(K("ChickenMachine")), "Restaurant6/Up3/Machine0");
  Shot("pizza-chicken");
  // Plate 1 served: the next batch refills only it.
  gm().List_Fried["Fried1"] = 0;
  // The state entry and the visible chicken are separate, so both are cleared to stand for a
  // served plate.
  Obj("ChickenTray/ChickenPlate1/Chicken")->SetActive(false);
  ASSERT_TRUE(Tap("ChickenBox"));
  h->RunSeconds(5.1f);
  EXPECT_EQ(State(gm().List_Fried, "Fried1"), 1);
  EXPECT_TRUE(Shown("ChickenTray/ChickenPlate1/Chicken"));
}

TEST_F(Pizza, TrayAndPlateLocksHideForEveryOpenedCount) {
  struct Case {
    int food1, machine;
  };
  for (Case c : {Case{1, 1}, Case{3, 2}, Case{5, 3}}) {
    SCOPED_TRACE(c.food1);
    BootPizza({.food1 = c.food1}, 3, 2, c.machine);
    const char* trays[] = {"Sauce", "Mozarella", "Peppers", "Mushrooms", "Pepperoni"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(trays[i]), i < c.food1) << trays[i];
    // The first tray has no lock, so lock i belongs to tray i + 1. With 3 foods open, trays 0 to 2
    // show and locks 2 and 3 stay, over trays 3 and 4.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown("TrayLock" + std::to_string(i)), i >= c.food1 - 1) << i;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Shown("ChickenTray/ChickenPlate" + std::to_string(i)), i < c.machine) << i;
      // Plate 0 is open at machine level 1 already, and no lock is looked up for it.
      if (i > 0) {
        EXPECT_EQ(Shown("ChickenTray/ChickenLock" + std::to_string(i)), i >= c.machine) << i;
      }
    }
    // This test boots with three ovens, so neither lock may remain.
    EXPECT_FALSE(Shown("OvenLock1"));
    EXPECT_FALSE(Shown("OvenLock2"));
  }
}

TEST_F(Pizza, AStoredCountLargerThanTheSceneIsClamped) {
  // Ovens, dishes and machine level all ask for 9, while the tests address ovens and plates only
  // up to index 2.
  BootPizza({}, 9, 9, 9);
  EXPECT_TRUE(Shown("Oven2"));
  ASSERT_TRUE(Tap("ChickenBox"));
  h->RunSeconds(5.1f);
  EXPECT_EQ(State(gm().StateMachine, "Machine"), 0) << "a level outside 1-3 still returns to idle";
}

TEST_F(Pizza, PricesFollowTheRanks) {
  for (int up : {1, 2}) {
    BootPizza({}, 2, 2, 3, up);
    EXPECT_GT(S::PriceSauce, 0) << up;
    EXPECT_GT(S::PriceBunPizza, 0) << up;
    EXPECT_GT(S::PriceChicken, 0) << up;
    EXPECT_GT(S::PriceSodaPizza, 0) << up;
  }
  // The loop ended at rank 2, so rank 1 is booted again for the comparison. The price is copied
  // first because the next boot may overwrite the static.
  BootPizza({}, 2, 2, 3, 1);
  const int low = S::PriceSauce;
  BootPizza({}, 2, 2, 3, 3);
  // Equal prices pass: the rule checked is that a higher rank never lowers the sauce price between
  // ranks 1 and 3.
  EXPECT_GE(S::PriceSauce, low);
}

}  // namespace
}  // namespace ze
