// The continue offers at a level's end (more customers, more time) and the endless run's
// continue: what they show, what Buy, the gem "+", Quit and Esc lead to.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/PrefKeys.h"
#include "game/economy/BuyEndless.h"
#include "game/economy/NeedBuyCus.h"
#include "game/play/GameManage.h"
#include "tests/game/play/PlayFixture.h"

using namespace ze;
using S = GameSetting;

namespace {

// A lost customer level: three customers whose patience runs out unserved.
LevelSpec LostLevel(int goal = 1) { return {.goal = goal, .customers = 3, .patience = 4, .star1 = 10, .star2 = 20}; }

// A missing object and an inactive one both give false here, provided Find passes over inactive
// objects, as the goals fixture also expects of it.
bool Active(Harness& h, const char* path) { return h.Find(path) != nullptr; }

}  // namespace

// NumberStar works from the static GameSetting fields alone, so this test needs no scene. The goal
// type selects which count is held against STAR2, and reaching it exactly is enough: with goal 1
// and STAR2 at 150, 140 coins give one star and 150 give two. Goals 0 and 16 stay at one star even
// with 999 coins.
TEST(ContinueOffer, StarsSoFarFollowTheGoalsCountedAmount) {
  struct Case {
    int goal, coins, hearts, gems, star2, stars;
  } cases[] = {
      {1, 140, 0, 0, 150, 1}, {1, 150, 0, 0, 150, 2},  // coins against STAR2
      {4, 999, 0, 9, 10, 1},  {4, 0, 0, 10, 10, 2},    // dish goals count gems
      {13, 0, 12, 0, 12, 2},  {0, 999, 0, 0, 1, 1},    // hearts; no goal type gives 1
      {16, 999, 0, 0, 1, 1},
  };
  // Each round writes the goal, the three counts and STAR2, so no value from the previous case can
  // decide the result.
  for (const Case& c : cases) {
    S::isFinish = c.goal, S::Current_Coins = c.coins, S::Current_Heart = c.hearts, S::Current_Gems = c.gems;
    S::STAR2 = c.star2;
    EXPECT_EQ(NeedBuyCus::NumberStar(), c.stars) << "goal " << c.goal;
  }
}

// The wallet opens with 3 gems and the price is 2, which sets up both halves of the test: the
// first Buy leaves 1 gem, and the second finds 1 gem against a price of 2 and leads to the shop.
TEST(ContinueOffer, AMissedGoalOffersMoreCustomersAndBuyBringsThreeForTwoGems) {
  PlayFixture f(LostLevel());
  Harness& h = f.h();
  ASSERT_TRUE(h.RunUntil([&] { return f.gm()._CusBuy->activeSelf(); }, 60));
  EXPECT_EQ(S::_gameState, S::GameState::isPause);
  EXPECT_EQ(h.TextOf("Canvas/CusBuy/Panel/btnBuy/Price"), "2");
  EXPECT_EQ(h.TextOf("Canvas/CusBuy/Panel/Wallet/Value"), "3");
  EXPECT_EQ(h.SpriteOf("Canvas/CusBuy/Panel/Star1"), "StarOff") << "a missed goal shows no stars";
  ASSERT_TRUE(h.Tap("Canvas/CusBuy/Panel/btnBuy"));
  EXPECT_EQ(GameData::GetGems(), 1);
  EXPECT_FALSE(f.gm()._CusBuy->activeSelf());
  EXPECT_EQ(S::_gameState, S::GameState::isPlaying);
  // CountCus has to restart from 0 together with the new CUS_NUM of 3. If the three customers
  // already served out still counted, the wait below would be over before anyone new arrived.
  EXPECT_EQ(S::CUS_NUM, 3);
  EXPECT_EQ(f.gm().CountCus, 0);
  ASSERT_TRUE(h.RunUntil([&] { return f.gm().CountCus == 3; }, 20)) << "the three new customers come";
  // They leave unserved too: the offer comes back, and with 1 gem Buy opens the gem shop.
  ASSERT_TRUE(h.RunUntil([&] { return f.gm()._CusBuy->activeSelf(); }, 60));
  EXPECT_EQ(h.TextOf("Canvas/CusBuy/Panel/Wallet/Value"), "1");
  // Cleared first, so that a true value after the tap can only come from that tap.
  GameData::shopOpensOnGems = false;
  ASSERT_TRUE(h.Tap("Canvas/CusBuy/Panel/btnBuy"));
  EXPECT_TRUE(GameData::shopOpensOnGems);
  EXPECT_EQ(GameData::GetGems(), 1) << "nothing spent";
  EXPECT_TRUE(f.gm()._CusBuy->activeSelf()) << "the offer stays open over the shop";
  // The shop closed, the offer is back.
  h.RunSeconds(0.5f);
  // The shop lies over the offer, so it has to close before the offer's Quit button is tapped. The
  // half seconds on either side give the popups time to open and close.
  ASSERT_TRUE(h.Tap("Canvas/IAPScreen(Clone)/Panel/BtnClose"));
  h.RunSeconds(0.5f);
  // Quit leads to the lost screen.
  ASSERT_TRUE(h.Tap("Canvas/CusBuy/Panel/btnQuit"));
  EXPECT_FALSE(f.gm()._CusBuy->activeSelf());
  EXPECT_TRUE(f.gm()._gameLose->activeSelf());
}

TEST(ContinueOffer, TheGemPlusOpensTheGemPageAndEscDeclines) {
  PlayFixture f(LostLevel(2));  // timed goal: more time
  Harness& h = f.h();
  ASSERT_TRUE(h.RunUntil([&] { return f.gm()._CusBuyTime->activeSelf(); }, 200));
  // Both flags start at the opposite of what the gem page needs, so the test sees that one is set
  // and the other cleared.
  GameData::shopOpensOnGems = false, GameData::shopOpensOnTab3 = true;
  ASSERT_TRUE(h.Tap("Canvas/CusBuyTime/Panel/Wallet/btnGem"));
  EXPECT_TRUE(GameData::shopOpensOnGems);
  EXPECT_FALSE(GameData::shopOpensOnTab3);
  // The shop sits on top: the back key closes it first, then declines the offer.
  h.Step();
  ASSERT_TRUE(h.Find("Canvas/IAPScreen(Clone)"));
  Input::PressKey(Key::Escape);
  // Two frames follow a single key press. The offer must survive both, which shows that the press
  // that closed the shop is not used a second time to decline the offer.
  h.Step(2);
  EXPECT_FALSE(h.Find("Canvas/IAPScreen(Clone)"));
  EXPECT_TRUE(f.gm()._CusBuyTime->activeSelf());
  Input::PressKey(Key::Escape);
  h.Step();
  EXPECT_FALSE(f.gm()._CusBuyTime->activeSelf());
  EXPECT_TRUE(f.gm()._gameLose->activeSelf()) << "declined after a missed goal: the lost screen";
  EXPECT_FALSE(f.gm().popupPause->activeSelf()) << "the back key went to the offer, not the pause menu";
}

TEST(ContinueOffer, QuittingTheStarOfferShowsTheWonScreenWithItsStars) {
  PlayFixture f({.goal = 1, .customers = 1, .star1 = 10, .star2 = 150, .star3 = 300});
  Harness& h = f.h();
  // The coins equal star2, so the offer stands at two stars: 150 reaches 150 but not the 300 of
  // star3. They are set by hand because no customer is served here.
  S::Current_Coins = 150;
  // ShowNeedBuyCus is called directly, without playing the level to its end, so the test itself
  // has to state that the goal was met. With isLost true, Quit would belong to the missed goal and
  // its lost screen.
  NeedBuyCus::isLost = false;
  f.gm().ShowNeedBuyCus();
  h.Step();
  ASSERT_TRUE(Active(h, "Canvas/NeedBuyCus1"));
  EXPECT_EQ(h.SpriteOf("Canvas/NeedBuyCus1/Panel/Star1"), "StarFull");
  EXPECT_EQ(h.SpriteOf("Canvas/NeedBuyCus1/Panel/Star2"), "StarFull");
  ASSERT_TRUE(h.Tap("Canvas/NeedBuyCus1/Panel/btnQuit"));
  EXPECT_TRUE(f.gm()._gameWin->activeSelf());
  EXPECT_FALSE(f.gm()._gameLose->activeSelf());
}

// Both inputs matter. The first continue costs 80 at 30 or 51 customers served, while with one
// already bought it costs 20 at 30 served and 40 at 60.
TEST(EndlessContinue, PriceByCustomersServedAndContinuesBought) {
  struct Case {
    int served, bought, price;
  } cases[] = {{30, 0, 80}, {30, 1, 20}, {50, 2, 40}, {51, 0, 80}, {60, 1, 40}, {60, 3, 80}};
  for (const Case& c : cases) EXPECT_EQ(BuyEndless::Price(c.served, c.bought), c.price) << c.served << "/" << c.bought;
}

TEST(EndlessContinue, BuyPaysAndCountsShortOfCoinsOpensTheCoinPageQuitShowsTheLostScreen) {
  Harness h;
  GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
  canvas->AddComponent<Canvas>();
  GameObject* lost = GameObject::Create("GameLostEndless", canvas->transform(), true);
  GameObject* popup = GameObject::Create("BuyEndless", canvas->transform(), true);
  // The popup stays inactive while its component is added and wired, so GameLost, the two counts
  // and the coins are in place when SetActive(true) first shows it and the price is read.
  lost->SetActive(false);
  popup->SetActive(false);
  BuyEndless* buy = popup->AddComponent<BuyEndless>();
  buy->GameLost = lost;
  S::numCusDone = 30, S::numBuyEl = 1;
  PlayerPrefs::SetInt(PrefKeys::PlayerCoins, 25);
  popup->SetActive(true);
  // 30 served with 1 bought costs 20, so the 25 coins cover it and 5 remain. Showing the popup
  // also stops game time, with no frame run in between.
  EXPECT_EQ(buy->price(), 20);
  EXPECT_EQ(Time::timeScale, 0);
  buy->ButtonBuy();
  EXPECT_EQ(GameData::GetCoins(), 5);
  EXPECT_EQ(S::numBuyEl, 2) << "each purchase counts";
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_EQ(Time::timeScale, 1);

  popup->SetActive(true);  // now 40 coins, 5 held
  GameData::shopOpensOnGems = true;
  buy->ButtonBuy();
  EXPECT_EQ(GameData::GetCoins(), 5);
  EXPECT_FALSE(GameData::shopOpensOnGems) << "the coin page";
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ(Time::timeScale, 0) << "the run stays paused";
  buy->Quit();
  EXPECT_TRUE(lost->activeSelf());
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_EQ(Time::timeScale, 1);
  // These counts are static and outlive the harness, so they are put back to zero for the tests
  // that follow.
  S::numBuyEl = 0, S::numCusDone = 0;
}
