/*
 * Follows a level from customer arrivals to its verdict and the screen that verdict opens. Some
 * tests let simulated time run the spawning, while others write the counters and totals directly
 * to reach an end state quickly. Judge is also called on its own, to check the star thresholds for
 * each goal without a scene.
 */
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameSetting.h"
#include "game/economy/NeedBuyCus.h"
#include "game/play/CoinsEffect.h"
#include "game/play/GameManage.h"
#include "game/play/ListOrder.h"
#include "game/play/PlayerController.h"
#include "game/play/ServingSlot.h"

using namespace ze;
using S = GameSetting;
using V = GameManage::Verdict;

// No one is served, and a patience of 6 s frees the slots quickly, so arrivals can pass the
// customers value of 3. The two runs add up to 42 s, just past the 40 s clock.
TEST(Spawning, TimedGoalKeepsBringingAndClearsAtZero) {
  PlayFixture f({.goal = 2, .customers = 3, .seconds = 40, .patience = 6, .star1 = 10});
  f.h().RunSeconds(35);
  EXPECT_GT(f.gm().CountCus, 4) << "no count limit in timed goals";
  f.h().RunSeconds(7);
  EXPECT_EQ(S::TIME_LEVEL, 0);
  for (auto* c : f.Customers()) EXPECT_TRUE(c->_isLeave);
  for (auto& pile : f.gm().coins) EXPECT_FALSE(pile->activeSelf());
  EXPECT_TRUE(f.gm()._CusBuyTime->activeSelf()) << "no coins earned: the buy-time offer";
}

TEST(Spawning, RetriesEverySecondWhileAllSlotsTaken) {
  PlayFixture f({.goal = 1, .customers = 5});
  // Marks the slots as taken although no customer stands there, so each spawn attempt finds no
  // place.
  for (auto& s : f.gm().ListOrders) s->GetComponent<ListOrder>()->checkCus = true;
  int id = f.gm().idPlayer;
  f.h().RunSeconds(10);
  EXPECT_EQ(f.gm().CountCus, 0);
  EXPECT_EQ(f.gm().idPlayer, id) << "a retry takes no template";
  EXPECT_TRUE(f.gm().IsInvoking("InitChar"));
  f.gm().ListOrders[2]->GetComponent<ListOrder>()->checkCus = false;
  // Slightly over one second, enough for a single retry to find the freed slot.
  f.h().RunSeconds(1.1f);
  EXPECT_EQ(f.gm().CountCus, 1);
}

TEST(Spawning, CollectedPileBringsTheNextCustomerAtOnceAndOneChainOnly) {
  // Equal delay limits fix the wait between arrivals at 20 s, which makes the timing below exact.
  PlayFixture f({.goal = 1, .customers = 5, .delayMin = 20, .delayMax = 20});
  ASSERT_TRUE(f.RunUntilSeated(1, 30));
  PlayerController* c = f.Seated()[0];
  ListOrder* slot = c->_targetSlot->gameObject()->GetComponent<ListOrder>();
  c->_orderFood = {8, 0, 0};
  f.AddSlot(8, 2)->Serve({0, 0});
  ASSERT_TRUE(f.h().RunUntil([&] { return slot->Coins->activeSelf(); }, 3));
  const int before = f.gm().CountCus;
  EXPECT_TRUE(f.h().Tap("Canvas/Slots/" + slot->gameObject()->name() + "/Coins"));
  EXPECT_EQ(f.gm().CountCus, before + 1) << "at once";
  // A schedule left from before the tap would come due sooner than the new one and show up as an
  // extra customer here. The new one fires at 20 s, between this check at 19 s and the next at
  // 20.5 s.
  f.h().RunSeconds(19);
  EXPECT_EQ(f.gm().CountCus, before + 1) << "the replaced schedule does not also spawn";
  f.h().RunSeconds(1.5f);
  EXPECT_EQ(f.gm().CountCus, before + 2);
}

TEST(Judgement, WaitsForCustomersInsideAndShownPiles) {
  PlayFixture f({.goal = 1, .customers = 1, .star1 = 1, .star2 = 2, .star3 = 3});
  GameManage& gm = f.gm();
  // Both counters at the limit mean that nobody is still to come, leaving only the stray customer
  // and the pile to hold back the verdict.
  gm.CountCus = S::CUS_NUM;
  GameManage::num_customer = S::CUS_NUM;
  S::Current_Coins = 5;
  GameObject* stray = GameObject::Create("Stray", gm.Background->transform(), true);
  stray->AddComponent<PlayerController>()->_isLeave = true;
  // A leaving customer at x = 650 still counts as inside, while at 700 he is out. The pile is
  // shown throughout both checks, so the last check passes only once both are gone.
  stray->transform()->set_localPosition({650, 0, 0});
  gm.coins[1]->SetActive(true);
  gm.CheckResult();
  EXPECT_FALSE(gm._StateGame);
  stray->transform()->set_localPosition({700, 0, 0});
  gm.CheckResult();
  EXPECT_FALSE(gm._StateGame) << "the pile still shows";
  gm.coins[1]->SetActive(false);
  gm.CheckResult();
  EXPECT_TRUE(gm._StateGame);
  EXPECT_TRUE(gm._gameWin->activeSelf());
}

struct GoalCase {
  int goal;
  bool timed;
  bool needsCount;
};

// With thresholds 5 and 9, a value of 4 is lost, 5 is partial and 9 is won. needsCount marks the
// goals that give no verdict while the customer count is incomplete, even at a winning value.
TEST(Judgement, EveryGoalReachesLostPartialAndWon) {
  const GoalCase goals[] = {{1, false, true},  {2, true, false},  {3, false, true},   {4, false, true},
                            {5, false, true},  {6, true, false},  {7, true, false},   {8, true, false},
                            {9, false, false}, {10, true, false}, {11, false, false}, {12, false, false},
                            {13, false, false}, {14, false, false}, {15, false, false}};
  for (const GoalCase& g : goals) {
    SCOPED_TRACE(g.goal);
    // Each goal gets only its own end signal: the clock for timed goals, the customers being gone
    // for the rest. With neither signal the verdict stays None.
    const bool gone = !g.timed, up = g.timed;
    EXPECT_EQ(GameManage::Judge(g.goal, 4, 5, 9, gone, true, up), V::Lost);
    EXPECT_EQ(GameManage::Judge(g.goal, 5, 5, 9, gone, true, up), V::Partial);
    EXPECT_EQ(GameManage::Judge(g.goal, 9, 5, 9, gone, true, up), V::Won);
    EXPECT_EQ(GameManage::Judge(g.goal, 9, 5, 9, gone, false, up), g.needsCount ? V::None : V::Won);
    EXPECT_EQ(GameManage::Judge(g.goal, 9, 5, 9, false, true, false), V::None) << "not over yet";
  }
}

TEST(Judgement, OutcomesShowTheirScreens) {
  struct Case {
    int goal, value;
    const char* shown;  // "" for the three-star offer template
  } cases[] = {{1, 0, "Canvas/CusBuy"}, {3, 5, ""}, {4, 9, "Canvas/GameWin"}, {2, 0, "Canvas/CusBuyTime"},
               {10, 5, ""}, {6, 9, "Canvas/GameWin"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.goal);
    bool timed = c.goal == 2 || c.goal == 6 || c.goal == 10;
    PlayFixture f({.goal = c.goal, .customers = 2, .seconds = timed ? 3 : 100, .star1 = 5, .star2 = 7, .star3 = 9});
    // Goals read different totals, so the same value goes into all three. Against stars 5, 7 and
    // 9, a value of 0 loses, 5 is partial and 9 wins.
    S::Current_Coins = S::Current_Heart = S::Current_Gems = c.value;
    if (!timed) f.gm().CountCus = GameManage::num_customer = 2;
    // A customer arriving now would hold up the verdict beyond the 3.1 s run.
    f.gm().CancelInvoke("InitChar");
    f.h().RunSeconds(3.1f);
    EXPECT_TRUE(f.gm()._StateGame);
    if (*c.shown) {
      EXPECT_TRUE(f.h().Find(c.shown));
    } else {
      EXPECT_TRUE(f.h().Find(timed ? "Canvas/NeedBuyTime1" : "Canvas/NeedBuyCus1"));
      EXPECT_FALSE(NeedBuyCus::isLost);
    }
  }
}

// The single customer leaves unserved, so the first verdict is a loss with an offer. After the
// purchase the limit reads 3, not 1 + 3, and judging opens again. The 6 coins then lie between
// star1 (5) and star3 (9), which turns the second verdict into a partial result.
TEST(Purchases, ThreeMoreCustomersJudgeAgainWithEarnedCoins) {
  PlayFixture f({.goal = 1, .customers = 1, .patience = 4, .star1 = 5, .star2 = 7, .star3 = 9});
  f.h().RunUntil([&] { return f.gm()._CusBuy->activeSelf(); }, 60);
  ASSERT_TRUE(f.gm()._CusBuy->activeSelf());
  S::Current_Coins = 6;
  PlayerPrefs::SetInt("PlayerGems1", 10);
  f.gm().NeedCusbuy();
  EXPECT_EQ(S::CUS_NUM, 3);
  EXPECT_FALSE(f.gm()._StateGame);
  f.h().RunSeconds(60);
  EXPECT_EQ(f.gm().CountCus, 3);
  EXPECT_TRUE(f.gm()._StateGame);
  EXPECT_TRUE(f.h().Find("Canvas/NeedBuyCus1")) << "coins kept: now a partial result";
}
