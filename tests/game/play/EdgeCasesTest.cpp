/*
 * Checks the corners of level play: zero counters and thresholds, repeated calls, refused pauses,
 * unknown dish ids and offers that hold up a payment. Rules that are plain functions are called
 * directly with numbers. The others run in a small level, where a test sets static state or
 * switches a panel, calls the method and then steps time to see the effect. Much of this state is
 * static and shared, so several tests put flags or the time scale back before they end.
 */
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/economy/NeedBuyCus.h"
#include "game/flow/GameLost.h"
#include "game/kitchen/TimeCooking.h"
#include "game/play/CoinsEffect.h"
#include "game/play/GameManage.h"
#include "game/play/MoveOrder.h"
#include "game/play/PlayerController.h"
#include "game/play/PriceController.h"
#include "game/play/ServingSlot.h"
#include "game/play/TapMenu.h"
#include "game/play/TopBar.h"

using namespace ze;
using S = GameSetting;

TEST(Boosters, BoughtBeforeTheLevelApplyAndChargeOnce) {
  PlayFixture f({.goal = 1});
  // The level's set-up ran with no booster; choose two now and apply them as set-up does.
  PlayerPrefs::SetInt("numberDoubleCoin", 2);
  PlayerPrefs::SetInt("numberFastCook", 2);
  // Both flags must be on before UseBoost runs, as they mark the boosters chosen for this level;
  // the counts above are the stock they are charged to.
  GameData::doubleCoinActive = true;
  GameData::fastCookActive = true;
  S::useBoost2 = S::useBoost3 = true;
  GameManage* gm = GameManage::instance.get();
  GameObject* plate = GameObject::Create("Plate", gm->transform(), true);
  GameObject* badge = GameObject::Create("Badge", plate->transform(), true);
  // The badge starts hidden, so finding it active afterwards shows that UseBoost switched it on.
  badge->SetActive(false);
  gm->ListDish_Bugger = {plate};
  // Charges one of each booster, 2 down to 1, and clears the request in useBoost2.
  gm->UseBoost();
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_EQ(GameData::GetDoubleCoinCount(), 1);
  EXPECT_EQ(GameData::GetFastCookCount(), 1);
  EXPECT_FALSE(S::useBoost2);
  GameObject* clock = GameObject::Create("Clock", gm->transform(), true);
  auto* tc = clock->AddComponent<TimeCooking>();
  tc->timeNum = 8;
  gm->AllClockCook = {clock};
  // Halves the cooking time of the listed clocks, 8 to 4, and leaves the stock at 1 because
  // UseBoost has already taken the charge.
  gm->UseBoostFastCook();
  EXPECT_EQ(GameData::GetFastCookCount(), 1) << "already charged at set-up";
  EXPECT_FLOAT_EQ(tc->timeNum, 4);
  S::Num_Levels = 5;
  S::PriceSoda = 3;
  // The soda costs 3 and double coins make it 6; the zeros are empty places and add nothing.
  EXPECT_EQ(PriceController::PriceOder(8, 0, 0, false), 6);
  // The flags are static, and left on they would double prices in later tests.
  GameData::doubleCoinActive = GameData::fastCookActive = false;
}

TEST(Rating, CountersOfZeroAreNeverDue) {
  // With counters 5 and 10, the prompt is due at exactly 5 and then at multiples of 10. So 15 is
  // not due, although it is a multiple of 5.
  const int due[] = {5, 10, 20, 30};
  for (int n : due) EXPECT_TRUE(GameManage::RateDue(n, 5, 10)) << n;
  const int notDue[] = {1, 4, 6, 11, 15, 25};
  for (int n : notDue) EXPECT_FALSE(GameManage::RateDue(n, 5, 10)) << n;
  // A zero counter switches its own rule off: 5 is no multiple of 10, and with a zero second
  // counter 15 matches nothing.
  EXPECT_FALSE(GameManage::RateDue(5, 0, 10));
  EXPECT_FALSE(GameManage::RateDue(15, 5, 0));
  EXPECT_TRUE(GameManage::RateDue(20, 0, 10)) << "a zero first counter leaves the later rule";
  // The pack is due at multiples of the second number that are not multiples of the first: 4 is
  // due, 6 is not because 3 divides it. A zero first number excludes nothing, and a zero second
  // number makes nothing due.
  for (int n : {2, 4, 8, 10}) EXPECT_TRUE(GameManage::StarterPackDue(n, 3, 2)) << n;
  for (int n : {3, 6, 9, 1}) EXPECT_FALSE(GameManage::StarterPackDue(n, 3, 2)) << n;
  EXPECT_FALSE(GameManage::StarterPackDue(4, 3, 0));
  EXPECT_TRUE(GameManage::StarterPackDue(4, 0, 2));
}

TEST(TopBarProgress, FillsAtThresholdsAndNeverDividesByZero) {
  // Reaching the three thresholds fills the bar to 0.65, 0.82 and 1. With the flag set, the fill
  // is the plain ratio to the third threshold and may pass 1: 45 / 30 = 1.5.
  EXPECT_FLOAT_EQ(TopBar::Fill(10, 10, 20, 30, false), 0.65f);
  EXPECT_FLOAT_EQ(TopBar::Fill(20, 10, 20, 30, false), 0.82f);
  EXPECT_FLOAT_EQ(TopBar::Fill(30, 10, 20, 30, false), 1.f);
  EXPECT_FLOAT_EQ(TopBar::Fill(45, 10, 20, 30, true), 1.5f);
  EXPECT_FLOAT_EQ(TopBar::Fill(-3, 0, 0, 0, false), 0.65f) << "an empty band counts as full";
  EXPECT_FLOAT_EQ(TopBar::Fill(0, 0, 0, 0, true), 1.f);
  PlayFixture f({.goal = 1, .star1 = 10, .star2 = 20, .star3 = 30});
  // A negative balance is corrected in the setting itself, not just in the text, which then counts
  // towards the first star.
  S::Current_Coins = -4;
  TopBar::instance->updateProgressCoin();
  EXPECT_EQ(S::Current_Coins, 0);
  EXPECT_EQ(f.h().TextOf("Canvas/TopBar/Progress/CoinsText"), "0/10");
  // Exactly 20 coins is enough for the second star; the third stays off until 30.
  S::Current_Coins = 20;
  TopBar::instance->updateProgressCoin();
  EXPECT_EQ(f.h().SpriteOf("Canvas/TopBar/Progress/Star2"), "StarFull");
  EXPECT_EQ(f.h().SpriteOf("Canvas/TopBar/Progress/Star3"), "StarOff");
}

// Each coin past a star shakes it; gains in quick succession, several in one frame or a
// frame apart, leave it upright once the shaking ends.
TEST(TopBarProgress, AStarShakenAgainAndAgainComesBackUpright) {
  PlayFixture f({.goal = 1, .star1 = 10, .star2 = 20, .star3 = 30});
  GameObject* star = GameObject::Find("Canvas/TopBar/Progress/Star1");
  ASSERT_TRUE(star);
  // Taken before the first shake, as the angle that the star must return to. A later reading could
  // catch it tilted.
  const float rest = star->transform()->localRotationZ();
  for (int burst = 0; burst < 3; ++burst) {
    SCOPED_TRACE(burst);
    // These three updates share one frame, since no step runs between them, so a new shake starts
    // while the previous one has not moved yet.
    for (int coins : {11, 12, 13}) {
      S::Current_Coins = coins;
      TopBar::instance->updateProgressCoin();
    }
    f.h().Step(1);
    bool shook = false;
    for (int coins : {14, 15, 16}) {
      S::Current_Coins = coins;
      TopBar::instance->updateProgressCoin();
      f.h().Step(2);
      // Collected over several samples, because a shaking star can pass through its upright angle
      // at the moment of one of them.
      shook |= star->transform()->localRotationZ() != rest;
    }
    EXPECT_TRUE(shook);
    f.h().RunSeconds(1.f);
    EXPECT_FLOAT_EQ(star->transform()->localRotationZ(), rest);
  }
}

TEST(LoseCall, ActsOncePerLevelAndStopsTheLevel) {
  PlayFixture f({.goal = 5, .customers = 4});
  NeedBuyCus::isLost = true;
  TopBar::instance->CallGameLost();
  // Called again in the same frame, before the first call has had a step in which to finish.
  TopBar::instance->CallGameLost();
  EXPECT_TRUE(f.gm().lostForGood());
  f.h().RunSeconds(2);
  EXPECT_TRUE(f.gm()._gameLose->activeSelf());
  EXPECT_TRUE(GameLost::errorPlay);
  EXPECT_EQ(f.gm().CountCus, 0) << "no customer comes after the loss";
  // errorPlay is static and was set by the loss, so it is cleared for the tests that follow.
  GameLost::errorPlay = false;
}

TEST(Pause, RefusedWhileTheShopShowsAndTheBoardUndoesOnlyItsOwnPress) {
  PlayFixture f({.level = 120, .goal = 1});
  f.gm().goldPopup->SetActive(true);
  f.gm().PauseGame();
  EXPECT_EQ(S::_gameState, S::GameState::isPlaying);
  EXPECT_EQ(f.gm().countPause, 0);
  EXPECT_FLOAT_EQ(Time::timeScale, 1);
  TapMenu* board = TapMenu::intance.get();
  ASSERT_TRUE(board);
  board->Press();  // refused: the shop shows
  // Half speed is neither the paused nor the normal value, so a release that wrongly wrote 0 or 1
  // would be noticed.
  Time::timeScale = 0.5f;
  board->Release();
  EXPECT_FLOAT_EQ(Time::timeScale, 0.5f) << "a release without its press changes nothing";
  f.gm().goldPopup->SetActive(false);
  Time::timeScale = 1;
  S::FoodID1 = 5, S::FoodID2 = 2;
  board->Press();
  EXPECT_FLOAT_EQ(Time::timeScale, 0);
  EXPECT_TRUE(board->panelMenu->activeSelf());
  // With these two food ids, entry 4 of the menu is faded to an alpha of 0.39 while entry 3 stays
  // opaque.
  EXPECT_NEAR(board->menuSushi[4]->GetComponent<Image>()->color.a, 0.39f, 1e-4);
  EXPECT_NEAR(board->menuSushi[3]->GetComponent<Image>()->color.a, 1.f, 1e-4);
  board->Release();
  EXPECT_FLOAT_EQ(Time::timeScale, 1);
  EXPECT_FALSE(board->panelMenu->activeSelf());
}

TEST(Flight, HolderGoesWithTheIcon) {
  // A patience of 200 keeps the customer seated well beyond the flight.
  PlayFixture f({.goal = 1, .customers = 1, .patience = 200});
  ASSERT_TRUE(f.RunUntilSeated(1, 60));
  PlayerController* c = f.Seated()[0];
  c->_orderFood = {8, 0, 0};
  ServingSlot* s = f.AddSlot(8, 2);
  s->Serve({0, 0});
  f.h().Step(2);
  // The holder is found by its name "Parent": present two steps after serving, gone 0.8 s later,
  // so no empty holder piles up in the scene.
  EXPECT_TRUE(GameObject::Find("Parent"));
  f.h().RunSeconds(0.8f);
  EXPECT_FALSE(GameObject::Find("Parent"));
  EXPECT_EQ(MoveOrder::PictureOf(30, 8).view(), "restaurant0/up" + std::to_string(S::SodaUp) + "/soda");
  // A pair without a picture gives an empty path. The first number matters as well as the id: 30
  // with id 8 leads to the restaurant0 folder, 31 with id 13 to Restaurant2.
  EXPECT_EQ(MoveOrder::PictureOf(5, 6).view(), "");
  EXPECT_EQ(MoveOrder::PictureOf(31, 12).view(), "");
  EXPECT_EQ(MoveOrder::PictureOf(31, 13).view(), "Restaurant2/Up" + std::to_string(S::NachoUp) + "/nacho");
}

TEST(TipCoins, HeldDuringTheBuyTimeOfferThenCollectedAndPaid) {
  PlayFixture f({.goal = 1, .customers = 3});
  GameObject* pile = f.gm().coins[0].get();
  auto* coins = pile->GetComponent<CoinsEffect>();
  coins->bonus = 2;
  f.gm()._CusBuyTime->SetActive(true);
  pile->SetActive(true);
  // Three seconds is well over the 1.1 s in which the pile is collected below, so it is the offer
  // that keeps it here.
  f.h().RunSeconds(3);
  EXPECT_TRUE(pile->activeSelf()) << "held while the offer shows";
  f.gm()._CusBuyTime->SetActive(false);
  f.h().RunSeconds(1.1f);
  EXPECT_FALSE(pile->activeSelf()) << "rescheduled, then collected";
  EXPECT_EQ(S::numTip, 2);
  f.gm()._CusBuy->SetActive(true);
  pile->SetActive(true);
  // A collection by hand is not held back by the offer. The pile still carries its bonus of 2, so
  // the tips go from 2 to 4.
  coins->ClickCoin({0, 0, 0});
  EXPECT_EQ(S::numTip, 4) << "a pile collected during an offer still pays";
}

TEST(Prices, AnIdWithoutARowPaysNothing) {
  PlayFixture f({.goal = 1, .customers = 1, .patience = 200});
  ASSERT_TRUE(f.RunUntilSeated(1, 60));
  S::PriceSoda = 3;
  PlayerController* c = f.Seated()[0];
  // Id 42 has no price. Serving id 8 pays 3, and serving 42 must leave the total at 3; a price
  // kept from the dish before would make it 6.
  c->_orderFood = {8, 42, 0};
  ServingSlot* a = f.AddSlot(8, 2);
  a->Serve({0, 0});
  EXPECT_EQ(S::Current_Coins, 3);
  f.AddSlot(42, 0)->Serve({0, 0});
  EXPECT_EQ(S::Current_Coins, 3) << "not the previous dish's price";
}
