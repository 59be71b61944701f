// Serving in the pizza and sandwich restaurants by taps: a pizza from a holding dish, a
// chicken whose plate frees, a sandwich whose board is cleared for the next bun.
#include "Kitchen67Fixture.h"
#include "game/core/GameSetting.h"
#include "game/play/ImageSW.h"
#include "game/play/PlayerController.h"
#include "game/play/ServingSlot.h"

namespace ze {
namespace {

using S = GameSetting;

class PizzaSubServing : public Kitchen67Test {};

TEST_F(PizzaSubServing, APizzaFromItsDishAndAChickenFromItsPlate) {
  Counts67::ovens = 1, Counts67::dishes = 1, Counts67::machine = 1, Counts67::up = 1;
  Counts67::orders = 6;  // pizzas, sodas and chickens
  Boot67(6, {.level = 232, .food1 = 1, .food2 = 1});
  // A pizza baked before anyone asks for it waits on the dish.
  ASSERT_TRUE(Tap("DoughBox"));
  ASSERT_TRUE(Tap("Sauce"));
  h->RunSeconds(0.4f);
  ASSERT_TRUE(Tap("PizzaTable"));
  h->RunSeconds(7.5f);
  for (auto* c : gm().gameObject()->GetComponentsInChildren<PlayerController>())
    for (int item : c->_orderFood) ASSERT_NE(item, 1) << "nobody may want the pizza yet for this test";
  ASSERT_TRUE(Tap("Oven0"));
  ASSERT_EQ(Slot("HoldDish0")->idFood, 1);
  ASSERT_TRUE(WaitingFor(1));
  const int coins = S::Current_Coins;
  ASSERT_TRUE(Tap("HoldDish0"));
  h->Step();
  EXPECT_GT(S::Current_Coins, coins);
  EXPECT_EQ(Slot("HoldDish0")->idFood, 0);
  EXPECT_EQ(State(gm().SetState_ListDish_Hotdog, "Hotdog0"), 0) << "the dish is free";
  EXPECT_FALSE(Shown("HoldDish0/Pizza"));
  EXPECT_FALSE(Shown("HoldDish0/Pizza/Sauce")) << "its pizza picture was reset";

  ASSERT_TRUE(Tap("ChickenBox"));
  h->RunSeconds(5.1f);
  ASSERT_EQ(State(gm().List_Fried, "Fried0"), 1);
  ASSERT_TRUE(WaitingFor(14));
  ASSERT_TRUE(Tap("ChickenTray/ChickenPlate0/Chicken"));
  h->Step();
  EXPECT_EQ(State(gm().List_Fried, "Fried0"), 0) << "the plate is free for the next batch";
  EXPECT_FALSE(Shown("ChickenTray/ChickenPlate0/Chicken"));
}

TEST_F(PizzaSubServing, ASandwichLeavesItsBoardClearForTheNextBun) {
  Counts67::boards = 0, Counts67::ovens = 0, Counts67::fryers = Counts67::dishes = 2, Counts67::up = 1;
  Boot67(7, {.level = 291, .food1 = 2, .food2 = 0, .food3 = 1});
  ASSERT_TRUE(Tap("BunBox"));
  h->RunSeconds(7.1f);
  ASSERT_TRUE(Tap("OvenSlot0"));
  ASSERT_TRUE(Tap("Meat"));
  ASSERT_EQ(Slot("Board0")->idFood, 1);
  ASSERT_TRUE(WaitingFor(1));
  ASSERT_TRUE(Tap("Board0"));
  h->Step();
  EXPECT_EQ(Slot("Board0")->idFood, 0);
  EXPECT_EQ(State(gm().SetState_ListDish_Bugger, "Bugger0"), 0);
  EXPECT_FALSE(Shown("Board0/Subway"));
  EXPECT_FALSE(Shown("Board0/Subway/meat1")) << "its layers were reset";
  // The cleared board takes the next bun.
  ASSERT_TRUE(Tap("BunBox"));
  h->RunSeconds(7.1f);
  ASSERT_TRUE(Tap("OvenSlot0"));
  EXPECT_EQ(State(gm().SetState_ListDish_Bugger, "Bugger0"), 1);
  EXPECT_FALSE(Shown("Board0/Subway/meat1"));

}

}  // namespace
}  // namespace ze
