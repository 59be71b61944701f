/*
 * Follows a customer from the seat to the exit, on both the angry and the served path, by running
 * a small level and reading the customer's own fields. The tests first wait until someone is
 * seated, then take that customer and let time pass or serve the order. Running out of patience
 * frees the slot at once and can lose the level, whereas a served order leaves coins that hold the
 * slot until they are collected. The tip depends on how long the customer waited.
 */
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/play/CoinsEffect.h"
#include "game/play/CountTimeOrder.h"
#include "game/play/GameManage.h"
#include "game/play/ListOrder.h"
#include "game/play/PlayerController.h"
#include "game/play/ServingSlot.h"

using namespace ze;
using S = GameSetting;

TEST(Customer, PatiencePhasesMoodAndAngryDeparture) {
  PlayFixture f({.goal = 1, .customers = 1, .patience = 30});
  ASSERT_TRUE(f.RunUntilSeated(1, 60));
  PlayerController* c = f.Seated()[0];
  // The bar is looked up with inactive children included, so it is found even while part of the
  // banner is hidden.
  Image* bar = c->_OrderBanner->GetComponentInChildren<CountTimeOrder>(true)->img.get();
  struct Phase {
    float at;
    const char* anim;
  } phases[] = {{5, "idle"}, {10.5f, "sad"}, {14.5f, "angry"}, {20, "angry"}};
  for (const Phase& p : phases) {
    f.h().RunUntil([&] { return c->_timePatience >= p.at; }, 40);
    EXPECT_EQ(c->_currentAnim, p.anim) << "at " << p.at;
  }
  EXPECT_EQ(bar->sprite.path, "bar50") << "past half";
  EXPECT_FALSE(c->_playedAngry);
  // Three quarters of the 30 s patience is 22.5 s, so 22.6 is just past it; the loop above ended
  // at 20, before the voice.
  f.h().RunUntil([&] { return c->_timePatience >= 22.6f; }, 5);
  EXPECT_EQ(bar->sprite.path, "bar20") << "past a quarter";
  EXPECT_TRUE(c->_playedAngry) << "the angry voice at three quarters";
  // The reference turns false once the customer is destroyed, so the last check needs no access
  // through c, which dangles by then.
  Ref<PlayerController> ref(c);
  f.h().RunUntil([&] { return c->_isLeave; }, 10);
  EXPECT_EQ(GameManage::num_customer, 1);
  ListOrder* slot = c->_targetSlot->gameObject()->GetComponent<ListOrder>();
  EXPECT_FALSE(slot->checkCus) << "an angry customer frees its slot at once";
  f.h().RunSeconds(6.2f);
  EXPECT_FALSE(ref) << "gone 6 s after leaving";
}

TEST(Customer, AngryDepartureLosesNoAngryGoals) {
  PlayFixture f({.goal = 5, .customers = 2, .patience = 6});
  ASSERT_TRUE(f.RunUntilSeated(1, 60));
  // Eight seconds outlast the patience of 6, so the seated customer leaves angry within this run.
  f.h().RunSeconds(8);
  EXPECT_TRUE(f.gm().lostForGood());
  int count = f.gm().CountCus;
  f.h().RunSeconds(10);
  EXPECT_EQ(f.gm().CountCus, count) << "no more customers after the loss";
  EXPECT_TRUE(f.gm()._gameLose->activeSelf());
}

TEST(Customer, ServedOrderLeavesTipThatPaysAndFreesTheSlot) {
  PlayFixture f({.goal = 1, .customers = 2, .patience = 30});
  ASSERT_TRUE(f.RunUntilSeated(1, 60));
  PlayerController* c = f.Seated()[0];
  ListOrder* slot = c->_targetSlot->gameObject()->GetComponent<ListOrder>();
  // One item with id 8; the zeros are empty places, so a single serving completes the order.
  c->_orderFood = {8, 0, 0};
  S::PriceSoda = 3;
  f.AddSlot(8, 2)->Serve({0, 0});
  EXPECT_TRUE(f.h().RunUntil([&] { return slot->Coins->activeSelf(); }, 3));
  EXPECT_TRUE(slot->checkCus) << "the pile keeps the slot";
  EXPECT_EQ(slot->Coins->GetComponent<CoinsEffect>()->bonus, 3) << "served within half the patience";
  // Read after serving, so the price of the dish is already in it and the difference of 3 below is
  // the tip alone.
  int before = S::Current_Coins;
  f.h().RunSeconds(2.1f);  // collected by itself
  EXPECT_FALSE(slot->Coins->activeSelf());
  EXPECT_EQ(S::Current_Coins, before + 3);
  EXPECT_EQ(S::numTip, 3);
}

struct TipCase {
  float waited;
  bool noel;
  int tip;
};

TEST(Customer, TipByLastWait) {
  // With a patience of 30, the limits lie at 15 and 22.5, and a wait exactly on a limit already
  // gets the lower tip: 14.9 pays 3, 15 pays 2. The holiday flag doubles the amount, so 3, 2, 1
  // become 6, 4, 2.
  const TipCase cases[] = {{14.9f, false, 3}, {15, false, 2}, {22.5f, false, 1}, {14.9f, true, 6}, {15, true, 4},
                           {22.5f, true, 2}};
  PlayFixture f({.goal = 1, .customers = 1, .patience = 30});
  ASSERT_TRUE(f.RunUntilSeated(1, 60));
  PlayerController* c = f.Seated()[0];
  for (const TipCase& t : cases) {
    c->_timeLastServe = t.waited;
    c->isNoel = t.noel;
    // The same customer is used for the whole table, so the finished mark is removed before the
    // order is completed again.
    c->_isDone = false;
    c->OrderDone();
    f.h().RunSeconds(0.72f);
    EXPECT_EQ(c->_tipBonus, t.tip) << t.waited << (t.noel ? " holiday" : "");
    c->_isLeave = true;  // keep it from walking off between cases
  }
}

TEST(Customer, StopTimeFreezesPatienceAndBar) {
  PlayFixture f({.goal = 1, .customers = 1, .patience = 30});
  ASSERT_TRUE(f.RunUntilSeated(1, 60));
  PlayerController* c = f.Seated()[0];
  Image* bar = c->_OrderBanner->GetComponentInChildren<CountTimeOrder>(true)->img.get();
  // One second of normal waiting comes first, so the values being frozen are from a clock that was
  // running.
  f.h().RunSeconds(1);
  c->isStopTime = true;
  float t = c->_timePatience, fill = bar->fillAmount;
  f.h().RunSeconds(3);
  EXPECT_FLOAT_EQ(c->_timePatience, t);
  EXPECT_FLOAT_EQ(bar->fillAmount, fill);
}
