// The won screen's rewards: the lucky box's bands and rolls, the double-coins video's
// window, each video outcome paying once or not at all, and level 1 won by taps from the
// main menu with its box opened and its coins doubled.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/WallClock.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/economy/AdGameWin.h"
#include "game/flow/FlowDates.h"
#include "game/economy/LuckyBox.h"
#include "game/flow/GameWin.h"
#include "game/play/GameManage.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/kitchen/BurgerPlayer.h"
#include "tests/game/online/AdsFixture.h"
#include "support/MapLesson.h"

namespace ze::test {
namespace {

using S = GameSetting;
using Outcome = LocalAdHost::Outcome;

// The levels sit on both sides of the edges. 10 and 11 part box 1 from box 2, 20 and 21 box 2 from
// box 3, and 31 begins again with box 1. The bands are not equally long later on: 44 still gives
// box 1, 57 box 2 and 70 box 3.
TEST(LuckyBoxChoice, TheBandOfTheRestaurantPicksTheBox) {
  const struct {
    int level, box;
  } cases[] = {{1, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}, {30, 3}, {31, 1}, {44, 1}, {45, 2},
               {57, 2}, {58, 3}, {70, 3}, {71, 1}, {127, 1}, {128, 2}, {161, 1}, {201, 2}, {202, 3},
               {281, 1}, {301, 1}, {302, 2}, {321, 2}, {322, 3}};
  for (auto c : cases) EXPECT_EQ(LuckyBox::BoxFor(c.level), c.box) << "level " << c.level;
}

// Box 1 draws on entries 0 to 2, box 2 on 3 to 5 and box 3 on 6 to 11. For box 1, r = 70 gives
// entry 0 and r = 71 entry 1, so the upper edge of a band belongs to it. In box 3, 66 to 85 pays
// entries 9 and 10 together, and from 86 on r2 chooses the booster: 33 DoubleCoin, 34 to 66
// FastCook, 67 NotFire.
TEST(LuckyBoxChoice, RollEdgesPickTheTableEntries) {
  // Each entry its own number, so the picked entry shows in the amount.
  std::array<int, 12> a{};
  for (int i = 0; i < 12; ++i) a[size_t(i)] = 100 + i;
  using B = LuckyBox::Booster;
  const struct {
    int box, r, r2, coins, gems;
    B booster;
  } cases[] = {
      {1, 0, 0, 100, 0, B::None},  {1, 70, 0, 100, 0, B::None},  {1, 71, 0, 101, 0, B::None},
      {1, 95, 0, 101, 0, B::None}, {1, 96, 0, 0, 102, B::None},  {1, 99, 0, 0, 102, B::None},
      {2, 60, 0, 103, 0, B::None}, {2, 61, 0, 104, 0, B::None},  {2, 90, 0, 104, 0, B::None},
      {2, 91, 0, 0, 105, B::None}, {3, 25, 0, 106, 0, B::None},  {3, 26, 0, 107, 0, B::None},
      {3, 45, 0, 107, 0, B::None}, {3, 46, 0, 0, 108, B::None},  {3, 65, 0, 0, 108, B::None},
      {3, 66, 0, 109, 110, B::None}, {3, 85, 0, 109, 110, B::None},
      {3, 86, 33, 0, 0, B::DoubleCoin}, {3, 99, 34, 0, 0, B::FastCook}, {3, 99, 66, 0, 0, B::FastCook},
      {3, 99, 67, 0, 0, B::NotFire},
  };
  for (auto c : cases) {
    const LuckyBox::Content got = LuckyBox::Roll(c.box, c.r, c.r2, a);
    EXPECT_EQ(got.coins, c.coins) << c.box << "/" << c.r;
    EXPECT_EQ(got.gems, c.gems) << c.box << "/" << c.r;
    EXPECT_EQ(got.booster, c.booster) << c.box << "/" << c.r << "/" << c.r2;
    // 111 is entry 11, the number of uses shared by all three boosters. Without a booster the uses
    // must be 0.
    EXPECT_EQ(got.boosterUses, c.booster == B::None ? 0 : 111);
  }
}

// Time spent away from the game: the next reading of the game clock takes the wall clock.
void Move(double seconds) {
  // The cast is needed because a duration in fractional seconds does not convert to the clock's
  // own unit by itself. Negative seconds set the clock back.
  WallClock::Advance(std::chrono::duration_cast<WallClock::Clock::duration>(std::chrono::duration<double>(seconds)));
  FlowDates::StartSession();
}

TEST(WinVideoWindow, FivePerHourThenALockUntilTheWindowEnds) {
  Harness h;
  const float window = AdGameWin::WindowSeconds();
  // Videos at 0, 60, 120 and 180 s leave the count open. The last Move puts the fifth at 240 s,
  // which is where the 240 in the lock below comes from.
  for (int i = 1; i <= 4; ++i) {
    EXPECT_FALSE(AdGameWin::CountVideo()) << i;
    Move(60);
  }
  EXPECT_TRUE(AdGameWin::CountVideo()) << "the fifth within the hour locks";
  EXPECT_NEAR(AdGameWin::LockLeft(), window - 240, 1) << "the window counts from its first video";
  // A reward after the window restarts the count without a lock.
  Move(window);
  // More than a whole window has passed since the first video, so this one counts as number 1 of a
  // new window.
  EXPECT_FALSE(AdGameWin::CountVideo());
  EXPECT_EQ(PlayerPrefs::GetInt("keyNumWatchAdinGameWin"), 1);
  // A clock set back never makes the lock longer than the window.
  Move(-86400);
  // With the clock a day back, the time since the first video is negative, and plain subtraction
  // would give the window plus 86400 s.
  EXPECT_LE(AdGameWin::LockLeft(), window);
}

class WinVideo : public AdsTest {
 protected:
  // A double-coins button as the won screen carries it, once the level paid `coins`.
  AdGameWin* Button(int coins) {
    // Set anew for each button, because a paid video leaves the doubled amount in this shared
    // value.
    S::Current_Coins = coins;
    GameObject* g = GameObject::Create("btnReward2x", nullptr, true);
    // The namespace is spelled out because this method's own name hides the class inside the
    // fixture.
    g->AddComponent<ze::Button>();
    AdGameWin* a = g->AddComponent<AdGameWin>();
    // The button is wired by hand, as the object is built in code and not loaded with a scene.
    a->btnCurrent = g->GetComponent<ze::Button>();
    // One frame lets the component start up, so a test may look at the lock state as soon as it
    // has the pointer.
    h->Step();
    return a;
  }
};

TEST_F(WinVideo, EachHostOutcomePaysTheLevelsCoinsOnceOrNotAtAll) {
  const struct {
    Outcome outcome;
    int paid;
  } cases[] = {{Outcome::Ok, 120}, {Outcome::Duplicate, 120}, {Outcome::Skip, 0}, {Outcome::Fail, 0},
               {Outcome::NoFill, 0}};
  for (auto c : cases) {
    // Clears the stored video count together with the wallet, so earlier rows do not bring this
    // one nearer to the lock of five. It has to come before the coins are read.
    PlayerPrefs::DeleteAll();
    Attach(c.outcome);
    AdGameWin* a = Button(120);
    const int before = GameData::GetCoins();
    a->ClickWatchAds();
    Settle();
    // By now the level's coins may already be doubled, so a second payment would show both in the
    // wallet and in Current_Coins.
    a->ClickWatchAds();  // a second press after the pay does nothing more
    Settle();
    EXPECT_EQ(GameData::GetCoins() - before, c.paid) << int(c.outcome);
    EXPECT_EQ(S::Current_Coins, 120 + c.paid) << "level coins 120 become 240 when paid";
    GameObject::Destroy(a->gameObject());
    // A frame for the removal to take effect before the next row builds its own button.
    h->Step();
  }
}

TEST_F(WinVideo, ALockedButtonCountsOnWhileLeftAndWhilePaused) {
  // Five counts at the same moment bring on the lock before any button exists, so the new button
  // has to find it by itself.
  for (int i = 0; i < 5; ++i) AdGameWin::CountVideo();
  AdGameWin* a = Button(50);
  EXPECT_TRUE(AdGameWin::isCoutingTime);
  EXPECT_FALSE(a->btnCurrent->interactable);
  // Left with the countdown running, back four minutes later.
  GameObject::Destroy(a->gameObject());
  h->Step();
  const float before = AdGameWin::LockLeft();
  Move(240);
  a = Button(50);
  // The time left follows the clock and not the life of the button: the 240 s away are taken off
  // although no button was there to count them.
  EXPECT_NEAR(AdGameWin::timeLeft, before - 240, 1);
  // Time scale 0 does not hold the countdown.
  Time::timeScale = 0;
  h->RunSeconds(60);
  // The 240 s away plus the 60 s run here, although the time scale is 0.
  EXPECT_NEAR(AdGameWin::timeLeft, before - 300, 1);
  // The scale is shared by the whole program and has to go back to 1 for whatever runs next.
  Time::timeScale = 1;
  Move(AdGameWin::WindowSeconds());
  h->Step();
  EXPECT_FALSE(AdGameWin::isCoutingTime);
  EXPECT_TRUE(a->btnCurrent->interactable) << "usable again";
  // The end of the lock clears the count, so the next video is the first of a new window.
  EXPECT_EQ(PlayerPrefs::GetInt("keyNumWatchAdinGameWin"), 0);
}

class WonScreen : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    ResetAdsState();
  }
  void TearDown() override {
    LocalAdHost::Uninstall();
    FlowTest::TearDown();
    ResetAdsState();
  }
  template <class Fn>
  bool RunRealUntil(Fn condition, double seconds) {
    return test::RunRealUntil(*h, condition, seconds);
  }
  OnlineRoutes online;
  // Constructed together with the fixture, before SetUp runs; it is put to work only once the
  // restaurant scene is up.
  BurgerPlayer bot{h};
};

TEST_F(WonScreen, LevelOneWithThreeStarsOpensTheBoxAndDoublesTheCoinsOnce) {
  auto host = LocalAdHost::Install(Outcome::Ok);
  host->SetVideoSeconds(0.2f);
  Boot("Loading");
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "MainMenu"; }, 10));
  h->Step();
  ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Map"; }, 10));
  h->RunSeconds(0.5f);
  // The first visit's lesson leads to level 1 and its Play.
  ASSERT_TRUE(TapThroughFirstMapVisit(*h));
  ASSERT_TRUE(TapLessonPanel(*h));
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Restaurant1"; }, 10));
  GameManage* gm = GameManage::instance.get();
  ASSERT_TRUE(gm);
  h->Step();
  bot.PlayFirstDay();
  // Fatal assertions inside the bot end only its own function, so the test has to ask for them
  // before it goes on.
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(bot.PlayToTheEnd(200));
  ASSERT_TRUE(gm->_gameWin->activeSelf());
  GameWin* win = gm->_gameWin->GetComponent<GameWin>();
  // The stars are read only after the won screen reports that it has finished.
  ASSERT_TRUE(h->RunUntil([&] { return win->finished(); }, 10));
  ASSERT_EQ(win->starsShown, 3) << "the bot earns three stars on level 1";

  // The box was paid as it appeared; opening shows what.
  const std::string box = "Canvas/GameWin/Panel/LuckyBox";
  ASSERT_TRUE(h->Find(box));
  LuckyBox* lucky = h->Find(box)->GetComponent<LuckyBox>();
  EXPECT_EQ(lucky->boxKind, 1);
  h->RunSeconds(1.5f);
  EXPECT_TRUE(h->Find(box + "/Tutorial"));
  Shot("luckybox-closed");
  // A copy, so the comparisons below do not depend on the box after it has been claimed and
  // closed.
  const LuckyBox::Content c = lucky->content;
  // Box 1 can hold only the first three entries: two amounts of coins, then one of gems.
  EXPECT_TRUE(c.coins == S::rewardLuckyBox[0] || c.coins == S::rewardLuckyBox[1] || c.gems == S::rewardLuckyBox[2]);
  // Already includes what the box paid on appearing, so neither the opening nor the claim may
  // change it.
  const int coinsBeforeOpen = GameData::GetCoins();
  ASSERT_TRUE(h->Tap(box + "/Box"));
  h->RunSeconds(1);
  EXPECT_EQ(h->TextOf(box + "/Reward/Amount"), "x" + std::to_string(c.coins > 0 ? c.coins : c.gems));
  EXPECT_EQ(GameData::GetCoins(), coinsBeforeOpen) << "opening pays nothing more";
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialLuckyBox"));
  Shot("luckybox-open");
  ASSERT_TRUE(h->Tap(box + "/Claim"));
  h->RunSeconds(1);
  EXPECT_FALSE(h->Find(box));
  EXPECT_EQ(GameData::GetCoins(), coinsBeforeOpen);

  // The double-coins video: the level's coins once more, once.
  const int level = S::Current_Coins, wallet = GameData::GetCoins();
  ASSERT_TRUE(h->Find("Canvas/GameWin/Panel/btnReward2x"));
  EXPECT_EQ(h->TextOf("Canvas/GameWin/Panel/btnReward2x/Badge/Coins"), std::to_string(level));
  ASSERT_TRUE(h->Tap("Canvas/GameWin/Panel/btnReward2x"));
  ASSERT_TRUE(RunRealUntil([&] { return h->Find("Canvas/GameWin/Panel/RewardGot"); }, 5));
  // The condition never comes true, so this simply lets another 0.3 s pass in which a late second
  // payment would show.
  RunRealUntil([] { return false; }, 0.3);
  EXPECT_EQ(GameData::GetCoins(), wallet + level);
  EXPECT_EQ(S::Current_Coins, 2 * level);
  EXPECT_EQ(h->TextOf("Canvas/GameWin/Panel/groupCoin/RowTotal/Value"), std::to_string(2 * level));
  EXPECT_FALSE(h->Find("Canvas/GameWin/Panel/btnReward2x"));
  Shot("won-after-2x");
  ASSERT_TRUE(h->Tap("Canvas/GameWin/Panel/btnGreat"));
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Map"; }, 10));
  h->RunSeconds(1);
  // Checked again on the map, because leaving the won screen must not pay the level once more.
  EXPECT_EQ(GameData::GetCoins(), wallet + level) << "paid once";
}

TEST_F(WonScreen, EscOpensThenClosesTheBox) {
  Boot("");
  // Level 45 is the first of a band that gives box 2, which pays coins or gems but no booster.
  S::Num_Levels = 45;
  // Box 2 uses the entries at index 3 to 5, here 40, 50 and 6. They differ from each other and
  // from the rest, so the amount paid shows which box was rolled.
  S::rewardLuckyBox = {1, 2, 3, 40, 50, 6, 7, 8, 9, 10, 11, 12};
  // Marks the hint as already seen; opening a box by tap stores the same key.
  PlayerPrefs::SetInt("TutorialLuckyBox", 1);
  Load("Restaurant1");
  GameManage* gm = GameManage::instance.get();
  ASSERT_TRUE(gm);
  gm->_gameWin->SetActive(true);
  // Reached through its parent, since the box is switched on only further down, after the wallet
  // has been read.
  Transform* t = gm->_gameWin->transform()->Find("Panel/LuckyBox");
  ASSERT_TRUE(t);
  GameObject* box = t->gameObject();
  // Must be read before the box is activated, as it pays on appearing.
  const int coins = GameData::GetCoins(), gems = GameData::GetGems();
  box->SetActive(true);
  h->RunSeconds(1.5f);
  EXPECT_FALSE(h->Find("Canvas/GameWin/Panel/LuckyBox/Tutorial")) << "the hint is shown once";
  const int paid = GameData::GetCoins() - coins + GameData::GetGems() - gems;
  EXPECT_TRUE(paid == 40 || paid == 50 || paid == 6) << paid;
  Input::PressKey(Key::Escape);
  h->RunSeconds(1);
  EXPECT_TRUE(h->Find("Canvas/GameWin/Panel/LuckyBox/Reward"));
  // The first Esc opened the box and showed the reward; this one claims and closes it. Neither may
  // add to the amount already paid.
  Input::PressKey(Key::Escape);
  h->RunSeconds(1);
  EXPECT_FALSE(h->Find("Canvas/GameWin/Panel/LuckyBox"));
  EXPECT_EQ(GameData::GetCoins() - coins + GameData::GetGems() - gems, paid) << "paid once";
}

}  // namespace
}  // namespace ze::test
