/*
 * Checks what happens when a dish is served: who receives it, what is paid, and how combos and
 * wasted dishes count. Most tests boot a level, wait for a seated customer, then overwrite the
 * order and prices so that the expected coins can be worked out by hand. The price table is tested
 * without a level, straight through PriceController.
 */
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/play/ComboController.h"
#include "game/play/GameManage.h"
#include "game/play/PlayerController.h"
#include "game/play/PriceController.h"
#include "game/play/ServingSlot.h"

using namespace ze;
using S = GameSetting;

namespace {
// With these prices item 1 costs 5 + 3 = 8, item 4 costs 5 + 3 + 1 + 2 = 11, item 8 costs 3 and
// item 9 costs 2. The payment checks rest on these sums.
void BurgerPrices() {
  S::PriceMeat = 5, S::PriceBurger = 3, S::PriceLettuce = 1, S::PriceChesse = 2, S::PriceTomato = 4;
  S::PriceSausage = 4, S::PriceHotdog = 2, S::PriceKetchup = 1, S::PriceSoda = 3, S::PricePotato = 2;
}
}  // namespace

// Both customers want item 8, in different places of their orders, so only _timePatience (3
// against 7) can decide. The winner wanted nothing else and is therefore tagged done, while the
// other keeps waiting.
TEST(Serving, HighestPatienceWithTheDishGetsIt) {
  PlayFixture f({.goal = 1, .customers = 3, .patience = 200});
  ASSERT_TRUE(f.RunUntilSeated(2, 60));
  BurgerPrices();
  auto cus = f.Seated();
  ASSERT_GE(cus.size(), 2u);
  PlayerController *a = cus[0], *b = cus[1];
  a->_orderFood = {1, 8, 0};
  b->_orderFood = {8, 0, 0};
  a->_timePatience = 3;
  b->_timePatience = 7;
  ServingSlot* coke = f.AddSlot(8, 2);
  coke->Serve({0, 0});
  EXPECT_EQ(b->_orderFood[0], 0) << "the longer wait wins";
  EXPECT_EQ(a->_orderFood[1], 8);
  EXPECT_EQ(b->_timePatience, 0);
  EXPECT_EQ(b->tag(), "PlayerDone");
  EXPECT_EQ(S::Current_Coins, 3);
  // The next coke goes to the only one still wanting one, whatever the clocks say.
  coke->idFood = 8;
  // Serving emptied the slot, hence the refill by hand. The second sale brings the food total to 3
  // + 3 = 6.
  coke->Serve({0, 0});
  EXPECT_EQ(a->_orderFood[1], 0);
  EXPECT_EQ(S::numCoinFood, 6);
}

TEST(Serving, DoubleCoinAndHolidayCustomerPayFourTimes) {
  PlayFixture f({.goal = 1, .customers = 1, .patience = 200});
  ASSERT_TRUE(f.RunUntilSeated(1, 60));
  BurgerPrices();
  GameData::doubleCoinActive = true;
  PlayerController* c = f.Seated()[0];
  c->isNoel = true;
  c->_orderFood = {4, 0, 0};
  f.AddSlot(4, 0)->Serve({0, 0});
  // Item 4 costs 11; isNoel doubles it to 22 and the double-coin boost doubles that to 44. The
  // breakdown books 22 as food and the other 22 as the boost's share.
  EXPECT_EQ(S::Current_Coins, 4 * 11);
  EXPECT_EQ(S::numCoinFood, 22);
  EXPECT_EQ(S::numDoubleCoin, 22);
  // The price test builds a bare Harness and never calls ApplyLevel, so the flag must not stay
  // set.
  GameData::doubleCoinActive = false;
}

// The first Serve finds no taker and only arms the slot, leaving the dish in place. The second
// follows with no simulated time between, so it discards the dish, hides its picture and drops the
// stack count from 3 to 0. Under goal 9 that loses the level, and the lose screen is up within 2
// s.
TEST(Serving, UnneededDishArmsThenThrowsAwayAndLosesNoBinGoals) {
  PlayFixture f({.goal = 9, .customers = 1, .patience = 200});
  ServingSlot* s = f.AddSlot(1, 0);
  GameObject* burger = GameObject::Create("Burger", s->transform(), true);
  f.gm().SetState_ListDish_Bugger["Bugger0"] = 3;
  f.h().RunSeconds(1);
  s->Serve({0, 0});  // arms
  EXPECT_EQ(s->idFood, 1);
  s->Serve({0, 0});  // within 0.5 s
  EXPECT_EQ(s->idFood, 0);
  EXPECT_FALSE(burger->activeSelf());
  EXPECT_EQ(f.gm().SetState_ListDish_Bugger["Bugger0"], 0);
  EXPECT_TRUE(f.gm().lostForGood());
  f.h().RunSeconds(2);
  EXPECT_TRUE(f.gm()._gameLose->activeSelf());
}

TEST(Serving, EmptyGlassForwardsOnceToTheGlassItTested) {
  PlayFixture f({.goal = 1, .customers = 1, .patience = 200});
  ASSERT_TRUE(f.RunUntilSeated(1, 60));
  BurgerPrices();
  S::CokeUp = 2;
  ServingSlot* empty = f.AddSlot(0, 2);
  ServingSlot* g0 = f.AddSlot(0, 2);
  ServingSlot* g1 = f.AddSlot(8, 2);
  auto clock = [](ServingSlot* s) { return Ref<GameObject>(GameObject::Create("Clock", s->transform(), true)); };
  // Clocks are children of their glasses, which ties each list entry to a slot. Entry 0 leads to
  // an empty glass and entry 1 to a full one, so forwarding has to pick the entry whose glass
  // holds the drink.
  f.gm().ClockCokeUp1 = {clock(g0), clock(g1)};
  f.gm().ClockCokeUp2 = {clock(empty), clock(empty)};
  PlayerController* c = f.Seated()[0];
  c->_orderFood = {8, 0, 0};
  empty->Serve({0, 0});
  EXPECT_EQ(c->_orderFood[0], 0) << "the full glass of entry 1 is served";
  EXPECT_EQ(g1->idFood, 0);
  // ApplyLevel does not write CokeUp, so it is put back by hand.
  S::CokeUp = 0;
}

TEST(Serving, CompleteOrderPaysOnceAndCountsInTheBreakdown) {
  PlayFixture f({.goal = 4, .customers = 1, .patience = 200});
  ASSERT_TRUE(f.RunUntilSeated(1, 60));
  BurgerPrices();
  PlayerController* c = f.Seated()[0];
  c->isNoel = true;
  c->_orderFood = {1, 9, 0};
  c->CompleteOder();
  // The repeated call must add nothing: items 1 and 9 give 8 + 2 = 10, doubled by isNoel to 20,
  // and the total stays there.
  c->CompleteOder();
  EXPECT_EQ(S::Current_Coins, 2 * (8 + 2));
  EXPECT_EQ(S::numCoinFood, 20);
  EXPECT_EQ(S::Current_Gems, 1);
  EXPECT_EQ(c->tag(), "PlayerDone");
}

TEST(Combo, StepsThreeFourFivePayWithinTheWindowAndResetOutside) {
  PlayFixture f({.goal = 1, .customers = 1, .patience = 200});
  GameObject* anchor = GameObject::Create("Anchor", f.gm().Background->transform(), true);
  auto serve = [&](float gap) {
    f.h().RunSeconds(gap);
    ComboController::Step(anchor);
  };
  serve(0.1f), serve(0.5f), serve(0.5f);  // 1, 2, 3
  EXPECT_EQ(GameManage::coutCombo, 3);
  f.h().RunSeconds(3);  // the step-3 popup pays
  EXPECT_EQ(S::numCombo, 5);
  // 3 s have passed since step 3, so this gap makes 3.5 s, still inside the 4 s window set by
  // timeCoutCombo.
  serve(0.5f);  // 4 within the window; its popup pays 10
  serve(0.5f);  // 5 cancels the 4's popup and pays 20
  f.h().RunSeconds(3);
  EXPECT_EQ(S::numCombo, 5 + 20);
  // Only 3 s have gone by since step 5, less than the window, so the zero comes from completing
  // the chain and not from a timeout.
  EXPECT_EQ(GameManage::coutCombo, 0);
  serve(0.1f), serve(0.1f), serve(5.f);  // the third comes too late: a new chain
  EXPECT_EQ(GameManage::coutCombo, 1);
  f.h().RunSeconds(3);
  EXPECT_EQ(S::numCombo, 25);
}

struct PriceCase {
  int level, id0, id1, id2, expected;
};

// Several price sets use powers of two, so a wrong sum shows exactly which ingredient was missed
// or added: at level 230 item 9 must give 1 + 2 + 4 + 8 = 15. Id 0 adds nothing, a repeated id is
// charged twice (11 + 11 = 22), and an id without a price counts as 0.
TEST(Prices, ItemIdsPerRestaurant) {
  Harness h;
  S::PriceMeat = 5, S::PriceBurger = 3, S::PriceLettuce = 1, S::PriceChesse = 2, S::PriceTomato = 7;
  S::PriceFish = 11, S::PriceSoup2 = 13, S::PriceCoke = 17;
  S::PriceRice = 1, S::PriceTuna = 2, S::PriceAvocado = 4, S::PriceGinger = 8, S::PriceSeaWeed = 16, S::PriceWasabi = 32;
  S::PriceBunPizza = 1, S::PriceSauce = 2, S::PriceMozarella = 4, S::PricePepperoni = 8, S::PricePeppers = 16,
  S::PriceMushrooms = 32;
  S::PriceBun7 = 1, S::PriceMeat7 = 2, S::PriceCheese7 = 4, S::PriceSalad7 = 8, S::PriceTomato7 = 16,
  S::PriceSoda7 = 32, S::PriceSoup7 = 64;
  S::PriceDonut = 3, S::PriceCream = 1, S::PriceVanilla = 2, S::PriceTopping1 = 4, S::PriceTopping2 = 8,
  S::PriceTopping3 = 16;
  const PriceCase cases[] = {
      {5, 4, 0, 0, 11},         {5, 5, 0, 0, 18},          {5, 4, 4, 0, 22},           {0, 1, 0, 0, 8},
      {5, 42, 0, 0, 0},         {170, 1, 10, 9, 41},       {111, 1, 21, 0, 3 + 13},    {130, 32, 0, 0, 1 + 16 + 4 + 2 + 32 + 8},
      {230, 9, 0, 0, 1 + 2 + 4 + 8}, {230, 8, 0, 0, 1 + 2 + 16 + 32 + 4}, {300, 7, 9, 10, 1 + 2 + 4 + 8 + 16 + 32 + 64},
      {110, 9, 0, 0, 1 + 2 + 4 + 8 + 16}, {110, 1, 0, 0, 3}, {111, 35, 0, 0, 0}};
  for (const PriceCase& c : cases) {
    S::Num_Levels = c.level;
    S::PriceTea = 0;
    EXPECT_EQ(PriceController::PriceOder(c.id0, c.id1, c.id2, false), c.expected)
        << "level " << c.level << " ids " << c.id0 << "," << c.id1 << "," << c.id2;
  }
  EXPECT_FALSE(PriceController::PriceOfItem(1, 10).has_value());
  GameData::doubleCoinActive = true;
  S::Num_Levels = 5;
  EXPECT_EQ(PriceController::PriceOder(4, 0, 0, false), 22);
  EXPECT_EQ(PriceController::PriceOder(4, 0, 0, true), 44);
  GameData::doubleCoinActive = false;
}
