// The endless run: its prices and gems, the cooldown on the map's button against a moved
// clock, what leaving a run pays, and the whole run from the map by taps.
#include <string>

#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/WallClock.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/PrefKeys.h"
#include "game/flow/CongratEndless.h"
#include "game/flow/EndlessControl.h"
#include "game/flow/FlowDates.h"
#include "game/flow/GameLost.h"
#include "game/flow/GameLostEndless.h"
#include "game/flow/LevelEndLess.h"
#include "game/flow/LostHeart.h"
#include "game/flow/TutorialEndless.h"
#include "game/play/GameManage.h"
#include "game/play/PlayerController.h"
#include "tests/game/flow/FlowFixture.h"

namespace ze::test {
namespace {

using S = GameSetting;

// Sets round prices and gem steps before each case, so the pure price and gem checks work without
// a boot, and zeroes them afterwards because GameSetting's statics outlive a test. Cases that boot
// compare with the S:: fields, not with these literals.
class Endless : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    S::Coin1Endless = 100, S::Coin2Endless = 200, S::Gem1Endless = 2, S::Gem2Endless = 4;
  }
  void TearDown() override {
    S::Coin1Endless = S::Coin2Endless = S::Gem1Endless = S::Gem2Endless = 0;
    FlowTest::TearDown();
  }
};

// The table fixes a step of 25 customers, starting at 50. With Gem1Endless at 2, 50 served give 2,
// 75 give 4 and 100 to 124 give 6. From 125 on each step adds Gem2Endless, 4 here, on top of those
// 6: 125 gives 10, 150 gives 14 and 200 gives 22. Without the carried 6, the 125th customer would
// lower the reward from 6 to 4.
TEST_F(Endless, GemsGrowWithTheCustomersServedAndNeverDropAt125) {
  struct Case {
    int served, gems;
  } cases[] = {{0, 0},  {49, 0}, {50, 2},   {74, 2},   {75, 4},  {124, 6},
               {125, 4 + 6}, {149, 4 + 6}, {150, 8 + 6}, {200, 16 + 6}};
  for (const Case& c : cases) EXPECT_EQ(GameLostEndless::GetEndlessGems(c.served), c.gems) << c.served;
  // Walks every count up to 400 against the one before, which finds a drop at a count the table
  // does not sample.
  for (int n = 1; n <= 400; ++n)
    ASSERT_GE(GameLostEndless::GetEndlessGems(n), GameLostEndless::GetEndlessGems(n - 1)) << n;
}

// At the first end only the customers served set the price: up to 50 cost Coin1Endless, 51 cost
// Coin2Endless, and a stored 999 is ignored. From the second end on the served count no longer
// matters and the stored price is doubled, so 100 becomes 200 and 400 becomes 800.
TEST_F(Endless, TheFirstContinueIsPricedByCustomersAndEachFurtherEndDoublesIt) {
  struct Case {
    int ends, served, stored, price;
  } cases[] = {
      {0, 50, 0, 100},    // no end counted yet reads as the first
      {1, 50, 0, 100},   {1, 51, 0, 200}, {1, 0, 999, 100},
      {2, 10, 100, 200}, {2, 80, 100, 200}, {3, 80, 400, 800},
  };
  // GetContinuePrice also writes: it stores the price in numCoiBuyEl for the next end to double,
  // and lifts an end count of 0 to 1. Both inputs are therefore set anew for each case.
  for (const Case& c : cases) {
    S::numBuyEl = c.ends, S::numCoiBuyEl = c.stored;
    EXPECT_EQ(GameLostEndless::GetContinuePrice(c.served), c.price) << c.ends << "/" << c.served;
    EXPECT_EQ(S::numCoiBuyEl, c.price);
    EXPECT_GE(S::numBuyEl, 1);
  }
  // A run of four ends, 30 customers served: 100, 200, 400, 800.
  S::numBuyEl = S::numCoiBuyEl = 0;
  // Only the end count is set inside the loop. The stored price carries over from call to call,
  // and that is what turns 100 into 800 by the fourth end.
  int last = 0;
  for (int end = 1; end <= 4; ++end) {
    S::numBuyEl = end;
    last = GameLostEndless::GetContinuePrice(30);
  }
  EXPECT_EQ(last, 800);
}

// Cooldown of the map's endless button, with the device clock moved by the player.
TEST_F(Endless, TheCooldownCountsRealTimeAndNeverMoreThanTwoHours) {
  using Clock = WallClock::Clock;
  const Clock::time_point t0 = Clock::from_time_t(1774745400);
  // Puts the device clock at an offset from t0 and then starts a session, as a restart at that
  // reading would. The clock has to move first, so that the session begins at the new time.
  auto at = [&](double seconds) {
    WallClock::SetFixed(t0 + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
    FlowDates::StartSession();
  };
  // A clock set back leaves the full 7200 seconds, neither more nor less, and a reading past the
  // end gives 0 instead of a negative number. Going on 119 minutes uses 7140 seconds and leaves
  // 60. A null text marks the finished cases, where no countdown is formatted.
  struct Case {
    const char* what;
    double later;  // device clock at the reading, from the start of the cooldown
    double left;
    const char* text;
  } cases[] = {
      {"just started", 0, 7200, "2:00:00"},
      {"an hour and 59 minutes on", 119 * 60, 60, "0:01:00"},
      {"ten seconds before the end", 7190, 10, "0:00:10"},
      {"past the end", 7201, 0, nullptr},
      {"a day on", 86400, 0, nullptr},
      {"clock set back an hour", -3600, 7200, "2:00:00"},
      {"clock set back a year", -365 * 86400.0, 7200, "2:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both the saved keys and the session's memory of time are dropped, or one case's shifted
    // clock could colour the next. The cooldown is then started at t0, before the clock moves to
    // the reading under test.
    PlayerPrefs::DeleteAll();
    FlowDates::ResetSession();
    at(0);
    EndlessControl::saveTimeReloadEndless();
    ASSERT_TRUE(PlayerPrefs::HasKey(EndlessControl::kRunningKey));
    at(c.later);
    EXPECT_NEAR(EndlessControl::SecondsLeft(), c.left, 0.01);
    if (c.text) {
      EXPECT_EQ(EndlessControl::FormatLeft(EndlessControl::SecondsLeft()), c.text);
    }
  }
  // A save whose end lies ten hours ahead counts two hours; one without dates none.
  PlayerPrefs::DeleteAll();
  FlowDates::ResetSession();
  at(0);
  EndlessControl::saveTimeReloadEndless();
  // The stored moments count in days, so 10.0 / 24 puts the end ten hours after the start. The
  // remaining time is still capped at 7200 seconds.
  EndlessControl::SetDouble(EndlessControl::kEndKey, EndlessControl::GetDouble(EndlessControl::kStartKey) + 10.0 / 24);
  EXPECT_DOUBLE_EQ(EndlessControl::SecondsLeft(), 7200);
  PlayerPrefs::DeleteKey(EndlessControl::kStartKey);
  PlayerPrefs::DeleteKey(EndlessControl::kEndKey);
  EXPECT_DOUBLE_EQ(EndlessControl::SecondsLeft(), 0);
  EXPECT_EQ(EndlessControl::StringToDouble(""), 0);
  EXPECT_EQ(EndlessControl::GetDouble("missing", 2.5), 2.5);
}

TEST_F(Endless, TheMapButtonOpensOnlyFromLevel16AndLocksDuringTheCooldown) {
  Boot("");
  PlayerPrefs::SetInt("Levels", 15);
  Load("Map");
  EXPECT_FALSE(h->Find("Canvas/Endless/BtnEndless")) << "closed below level 16";
  PlayerPrefs::SetInt("Levels", 16);
  // Marks the announcement of the endless run as shown, since this case taps the button itself and
  // expects no popup over the map.
  PlayerPrefs::SetInt(CongratEndless::kShownKey, 1);
  EndlessControl::saveTimeReloadEndless();
  // Thirty minutes of the two hours are gone when the map loads, which makes the lock read
  // 1:30:00.
  MoveClock(30 * 60);
  FlowDates::StartSession();
  Load("Map");
  h->Step();
  EndlessControl* c = EndlessControl::instance.get();
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->enabled()) << "stays active while the cooldown runs";
  EXPECT_EQ(h->TextOf("Canvas/Endless/BtnEndless/Lock/Time"), "1:30:00");
  EXPECT_FALSE(c->GetComponent<Button>()->interactable);
  // The tap's result is deliberately not checked: the button is not interactable, and what counts
  // is that no start popup appears.
  h->Tap("Canvas/Endless/BtnEndless");
  EXPECT_FALSE(h->Find("Canvas/Endless/LevelEndLess")) << "no popup during the cooldown";
  // Moves add up: 30 and 91 minutes make 121, one minute past the end. The map is not loaded
  // again, so the component found above has to notice the end by itself, delete its keys, remove
  // the lock and switch itself off.
  MoveClock(91 * 60);
  FlowDates::StartSession();  // back from the background an hour and a half later
  h->Step(2);
  EXPECT_FALSE(PlayerPrefs::HasKey(EndlessControl::kRunningKey));
  EXPECT_FALSE(PlayerPrefs::HasKey(EndlessControl::kEndKey));
  EXPECT_FALSE(c->enabled());
  EXPECT_TRUE(c->GetComponent<Button>()->interactable);
  EXPECT_FALSE(h->Find("Canvas/Endless/BtnEndless/Lock"));
  ASSERT_TRUE(h->Tap("Canvas/Endless/BtnEndless"));
  h->RunSeconds(1);
  EXPECT_TRUE(h->Find("Canvas/Endless/LevelEndLess"));
  Input::PressKey(Key::Escape);
  h->RunSeconds(1);
  EXPECT_FALSE(h->Find("Canvas/Endless/LevelEndLess")) << "Esc closes the start popup";
  EXPECT_EQ(h->ActiveSceneName(), "Map");
}

TEST_F(Endless, LeavingARunPaysWhatItShowedRestoresTheStationsAndStartsTheCooldown) {
  Boot("");
  PlayerPrefs::SetInt("Levels", 20);
  // Saved station levels of 1 and 2 differ from the 3 that PrepareRun gives for the run, so the
  // checks at the end can tell a restored value from a leftover one.
  PlayerPrefs::SetInt("MeatUp", 1);
  PlayerPrefs::SetInt("Pan1", 2);
  PlayerPrefs::SetInt(PrefKeys::PlayerCoins, 10);
  PlayerPrefs::SetInt(PrefKeys::PlayerGems, 3);
  for (const char* k : {"TutorialDay1", "TutorialEndless", "TutorialCheese"}) PlayerPrefs::SetInt(k, 1);
  LevelEndLess::isLevelEndLess = true;
  LevelEndLess::PrepareRun();
  EXPECT_EQ(S::MeatUp, 3);
  EXPECT_EQ(S::Round_Pan_Num, 3);
  EXPECT_EQ(S::TimeMeat, 3);
  // The tunables come from the database: nothing is free.
  EXPECT_GT(S::Coin1Endless, 0);
  EXPECT_GT(S::Gem1Endless, 0);
  EXPECT_GT(S::rewardEl1, 0);
  Load("Restaurant1");
  GameManage* gm = GameManage::instance.get();
  ASSERT_TRUE(gm && gm->_gameLoseEndless);
  // Sixty customers are past the 50 of the cheaper first price, so the button must show
  // Coin2Endless. The value 1 in erroEndless selects the fire icon; 0 stands for the angry
  // customer and 2 for the bin.
  S::Current_Coins = 57;
  S::numCusDone = 60;
  GameLost::erroEndless = 1;
  gm->EndEndlessRun();
  h->Step();
  EXPECT_EQ(S::numBuyEl, 1);
  EXPECT_EQ(Time::timeScale, 0);
  EXPECT_TRUE(h->Find("Canvas/GameLoseEndless/Panel/IconFire"));
  EXPECT_FALSE(h->Find("Canvas/GameLoseEndless/Panel/IconAngry"));
  EXPECT_FALSE(h->Find("Canvas/GameLoseEndless/Panel/IconBin"));
  EXPECT_EQ(h->TextOf("Canvas/GameLoseEndless/Panel/btnBuy/Price"), std::to_string(S::Coin2Endless));
  const int gems = GameLostEndless::GetEndlessGems(60);
  EXPECT_EQ(h->TextOf("Canvas/GameLoseEndless/Panel/Gems/Value"), std::to_string(gems));
  EXPECT_EQ(h->TextOf("Canvas/GameLoseEndless/Panel/Coins/Value"), "57");
  // Ten coins do not pay a continue: the coin page opens over the popup, nothing is spent.
  ASSERT_TRUE(h->Tap("Canvas/GameLoseEndless/Panel/btnBuy"));
  h->Step();
  EXPECT_TRUE(h->Find("Canvas/IAPScreen(Clone)"));
  EXPECT_TRUE(h->Find("Canvas/GameLoseEndless"));
  EXPECT_EQ(GameData::GetCoins(), 10);
  // The shop is removed directly and a frame is run, so that the next back key reaches the end
  // popup beneath it.
  GameObject::Destroy(h->Find("Canvas/IAPScreen(Clone)"));
  h->Step();
  Input::PressKey(Key::Escape);  // the popup's way back: the map
  h->Step();
  // The payout is read one frame after the key, before waiting for the map: 10 saved coins plus
  // the run's 57 make 67, and the gems are those the popup showed.
  EXPECT_EQ(GameData::GetCoins(), 10 + 57);
  EXPECT_EQ(GameData::GetGems(), 3 + gems);
  EXPECT_TRUE(PlayerPrefs::HasKey(EndlessControl::kRunningKey));
  EXPECT_EQ(PlayerPrefs::GetInt("LostEndlessLV"), 1);
  // The stations are back at the saved MeatUp of 1 and Pan1 of 2.
  EXPECT_EQ(S::MeatUp, 1);
  EXPECT_EQ(S::Round_Pan_Num, 2);
  EXPECT_FALSE(GameManage::IsEndlessRun());
  ASSERT_TRUE(RunUntilScene("Map"));
}

// Plays one run through two ends by taps. The purse of 250 coins covers the first continue at 100,
// but the 150 left fall short of the doubled 200, so one save reaches both the paid continue and
// the coin page.
TEST_F(Endless, FromTheMapAnAngryLeaveAContinueADoublePricedEndAndBackToTheMap) {
  // A save at level 16 with 250 coins and 7 gems, the map's lessons behind it.
  Boot("");
  PlayerPrefs::SetInt("Levels", 16);
  PlayerPrefs::SetInt(PrefKeys::PlayerCoins, 250);
  PlayerPrefs::SetInt(PrefKeys::PlayerGems, 7);
  // TutorialEndless and the announcement's key are left unset on purpose, because this case has to
  // see both the announcement and the run's lesson.
  for (const char* k : {"TutorialMap1", "TutorialMap2", "TutorialSubHeart", "TutorialCheese"}) PlayerPrefs::SetInt(k, 1);
  // A fatal failure inside the helper returns only from the helper, so the wrapper is needed to
  // stop this test as well.
  ASSERT_NO_FATAL_FAILURE(StartToTheMap(1));
  ASSERT_TRUE(h->Find("Canvas/Endless/CongratEndless")) << "the run's opening is announced once";
  Shot("endless-congrat");
  ASSERT_TRUE(h->Tap("Canvas/Endless/CongratEndless/Panel/Ok"));
  h->RunSeconds(1);
  EXPECT_FALSE(h->Find("Canvas/Endless/CongratEndless"));
  EXPECT_TRUE(h->Find("Canvas/Endless/BtnEndless/Hand"));

  ASSERT_TRUE(h->Tap("Canvas/Endless/BtnEndless"));
  h->RunSeconds(1);
  ASSERT_TRUE(h->Find("Canvas/Endless/LevelEndLess"));
  EXPECT_FALSE(h->Find("Canvas/Endless/BtnEndless/Hand"));
  ASSERT_TRUE(h->Tap("Canvas/Endless/LevelEndLess/Panel/Reasons/Info2Button"));
  h->RunSeconds(0.5f);
  EXPECT_TRUE(h->Find("Canvas/Endless/LevelEndLess/Panel/Info2"));
  Shot("endless-start");
  ASSERT_TRUE(h->Tap("Canvas/Endless/LevelEndLess/Panel/Reasons/Info2Button"));
  h->RunSeconds(0.5f);
  EXPECT_FALSE(h->Find("Canvas/Endless/LevelEndLess/Panel/Info2"));
  ASSERT_TRUE(h->Tap("Canvas/Endless/LevelEndLess/Panel/Play"));
  ASSERT_TRUE(RunUntilScene("Restaurant1"));
  EXPECT_EQ(S::Num_Levels, 0);
  EXPECT_EQ(S::isFinish, 0);
  EXPECT_EQ(S::MeatUp, 3);

  // The first run's lesson, three panels; the last writes its key.
  h->RunSeconds(1);
  ASSERT_TRUE(h->Find("Canvas/TutorialEndless/Step0"));
  EXPECT_TRUE(TutorialEndless::isTutorial);
  Shot("endless-tutorial");
  for (const char* step : {"Step0", "Step1", "Step2"}) {
    ASSERT_TRUE(h->Tap(std::string("Canvas/TutorialEndless/") + step + "/Next")) << step;
    h->RunSeconds(0.5f);
  }
  EXPECT_FALSE(TutorialEndless::isTutorial);
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialEndless"));

  // Nobody is served: a customer leaves angry and the run ends.
  auto ended = [&] { return h->Find("Canvas/GameLoseEndless") != nullptr; };
  ASSERT_TRUE(h->RunUntil(ended, 180));
  h->Step();
  EXPECT_EQ(GameLost::erroEndless, 0);
  EXPECT_TRUE(h->Find("Canvas/GameLoseEndless/Panel/IconAngry"));
  EXPECT_EQ(h->TextOf("Canvas/GameLoseEndless/Panel/Coins/Value"), std::to_string(S::Current_Coins));
  // Nobody was served, so the first price is Coin1Endless. It is kept to check the doubled price
  // and the purse later.
  const int first = S::Coin1Endless;
  EXPECT_EQ(h->TextOf("Canvas/GameLoseEndless/Panel/btnBuy/Price"), std::to_string(first));
  Shot("endless-end-first");
  ASSERT_TRUE(h->Tap("Canvas/GameLoseEndless/Panel/btnBuy"));
  h->Step();
  EXPECT_FALSE(ended());
  EXPECT_EQ(GameData::GetCoins(), 250 - first);
  EXPECT_EQ(Time::timeScale, 1);
  // Customers already leaving are skipped. The count proves that somebody was checked, as the loop
  // would also pass with nobody waiting.
  int waiting = 0;
  for (PlayerController* p : GameManage::instance->Background->GetComponentsInChildren<PlayerController>())
    if (!p->_isLeave) {
      ++waiting;
      EXPECT_LT(p->_timePatience, 0.1f) << "the paid continue gives the waiting ones fresh patience";
    }
  EXPECT_GT(waiting, 0);

  // The next angry leave costs twice as much; 150 coins do not pay it: the coin page opens.
  ASSERT_TRUE(h->RunUntil(ended, 180));
  h->Step();
  EXPECT_EQ(h->TextOf("Canvas/GameLoseEndless/Panel/btnBuy/Price"), std::to_string(2 * first));
  Shot("endless-end-second");
  ASSERT_TRUE(h->Tap("Canvas/GameLoseEndless/Panel/btnBuy"));
  h->RunSeconds(1);
  EXPECT_TRUE(h->Find("Canvas/IAPScreen(Clone)"));
  EXPECT_EQ(GameData::GetCoins(), 250 - first);
  // Closing the shop may take more than one key press, so up to three are sent. The loop stops as
  // soon as the shop is gone, because one more back key would reach the end popup and leave for
  // the map.
  for (int i = 0; i < 3 && h->Find("Canvas/IAPScreen(Clone)"); ++i) {
    Input::PressKey(Key::Escape);
    h->RunSeconds(1);
  }
  ASSERT_TRUE(ended()) << "the run stays paused behind the shop";
  ASSERT_TRUE(h->Tap("Canvas/GameLoseEndless/Panel/btnMap"));
  ASSERT_TRUE(RunUntilScene("Map"));
  h->RunSeconds(1);
  // The run's coins and customer count still stand in GameSetting after the map has loaded, so the
  // expected totals are worked out from them.
  EXPECT_EQ(h->TextOf("Canvas/TopBarMap/CoinBox/txtCoins"), std::to_string(250 - first + S::Current_Coins));
  EXPECT_EQ(h->TextOf("Canvas/TopBarMap/GemBox/txtGems"), std::to_string(7 + GameLostEndless::GetEndlessGems(S::numCusDone)));
  // Only the hours and minutes are compared, since a few seconds of the two hours have already
  // run.
  EXPECT_EQ(h->TextOf("Canvas/Endless/BtnEndless/Lock/Time").substr(0, 4), "1:59");
  Shot("endless-map-cooldown");
}

class EndlessRun : public Endless {
 protected:
  // Boots and writes the save before PrepareRun and the scene load, so the run starts from these
  // levels and coins. The lesson keys are set to keep the lessons from covering the kitchen. The
  // result can be null, so callers assert it.
  GameManage* StartRun(int coins) {
    Boot("");
    PlayerPrefs::SetInt("Levels", 20);
    PlayerPrefs::SetInt(PrefKeys::PlayerCoins, coins);
    for (const char* k : {"TutorialDay1", "TutorialEndless", "TutorialCheese"}) PlayerPrefs::SetInt(k, 1);
    LevelEndLess::isLevelEndLess = true;
    LevelEndLess::PrepareRun();
    Load("Restaurant1");
    return GameManage::instance.get();
  }
};

// Each pass starts its own run with 1000 coins, so the second is not charged for the first. State
// 4 is planted on a round and a square pan: a continue after a burn must bring both to 0, while
// one after the bin keeps both at 4.
TEST_F(EndlessRun, AContinueAfterABurnClearsThePansAfterABinLeavesThem) {
  for (int why : {1, 2}) {
    SCOPED_TRACE(why);
    GameManage* gm = StartRun(1000);
    ASSERT_TRUE(gm);
    gm->SetState_Round_Pan["Meat0"] = 4;
    gm->SetState_Square_Pan["Sausage0"] = 4;
    GameLost::erroEndless = why;
    gm->EndEndlessRun();
    h->Step();
    EXPECT_EQ(h->Find("Canvas/GameLoseEndless/Panel/IconFire") != nullptr, why == 1);
    EXPECT_EQ(h->Find("Canvas/GameLoseEndless/Panel/IconBin") != nullptr, why == 2);
    EXPECT_FALSE(h->Find("Canvas/GameLoseEndless/Panel/IconAngry"));
    ASSERT_TRUE(h->Tap("Canvas/GameLoseEndless/Panel/btnBuy"));
    h->Step();
    EXPECT_FALSE(h->Find("Canvas/GameLoseEndless"));
    EXPECT_EQ(GameData::GetCoins(), 1000 - S::Coin1Endless);
    EXPECT_EQ(gm->SetState_Round_Pan["Meat0"], why == 1 ? 0 : 4);
    EXPECT_EQ(gm->SetState_Square_Pan["Sausage0"], why == 1 ? 0 : 4);
    EXPECT_EQ(S::_gameState, S::GameState::isPlaying);
  }
}

// The heart popup is raised and its BackMap called directly, without taps. The run's 33 coins join
// the 40 saved, the cooldown starts, and the hearts stay at 5 where a normal level could cost one.
TEST_F(EndlessRun, LeavingByThePauseMenuIsLeavingTheRun) {
  GameManage* gm = StartRun(40);
  ASSERT_TRUE(gm);
  S::Current_Coins = 33;
  Input::PressKey(Key::Escape);
  h->RunSeconds(0.5f);
  ASSERT_TRUE(h->Find("Canvas/PausePopup"));
  GameObject* lost = S::ShowLostHeart();
  ASSERT_TRUE(lost);
  lost->GetComponent<LostHeart>()->BackMap();
  EXPECT_EQ(GameData::GetCoins(), 40 + 33);
  EXPECT_TRUE(PlayerPrefs::HasKey(EndlessControl::kRunningKey));
  EXPECT_EQ(GameData::GetHearts(), 5) << "no heart for an endless run";
  EXPECT_FALSE(GameManage::IsEndlessRun());
  ASSERT_TRUE(RunUntilScene("Map"));
}

}  // namespace
}  // namespace ze::test
