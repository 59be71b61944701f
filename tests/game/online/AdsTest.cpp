/*
 * Checks the path of an advertisement from the game's call through AdsController and AdsUlvane to
 * a host, and back as reward and close actions on the main thread. Most tests attach a LocalAdHost
 * with a chosen outcome, make the call, then use Settle to wait for the host's thread and run the
 * frame that delivers its callbacks. Calls records which actions ran, in what order and on which
 * thread. The other tests cover pacing, slot choice, removed advertisements, analytics events and
 * the debug test mode. The facade, bridge and log state is static, so the fixture resets it around
 * each test.
 */
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/Log.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "tests/game/online/AdsFixture.h"

namespace ze::test {
namespace {

using Outcome = LocalAdHost::Outcome;
using Event = LocalAdHost::Event;

// What a caller's actions did, checked to run on the main thread.
struct Calls {
  std::vector<std::string> log;
  // Taken when the object is built, so a Calls must be created on the test's own thread.
  std::thread::id main = std::this_thread::get_id();
  bool offMain = false;
  // The returned action keeps a pointer to this object, so the Calls must outlive any callback
  // still due. The log has no lock; a call from another thread sets offMain, which the tests then
  // check.
  std::function<void()> Make(std::string what) {
    return [this, what] {
      if (std::this_thread::get_id() != main) offMain = true;
      log.push_back(what);
    };
  }
  std::string Joined() const {
    std::string s;
    for (auto& c : log) s += (s.empty() ? "" : " ") + c;
    return s;
  }
};

// Skips the fixed prefix without checking it, so the caller must first make sure the line starts
// with it. Parsing stops at the first character that is not part of the number.
float SecondsIn(const std::string& line) { return std::strtof(line.c_str() + std::string("not enough time ").size(), nullptr); }

TEST_F(AdsTest, TheSceneChangeAdvertisementWaitsFifteenSecondsThenTwoMinutes) {
  LocalAdHost& ads = Attach(Outcome::Fail);  // each interstitial closes at once
  // The facade's start restarts the pacing, so it is created before time is counted.
  AdsController::Ensure();
  struct Step {
    float runSeconds;
    size_t shows;     // interstitials the host has seen after the call
    float waitLeft;   // < 0: no "not enough time" line expected
  } steps[] = {
      {10, 0, 5},     // too soon after the start
      {6, 1, -1},     // 16 s: the first one
      {60, 1, 60},    // within the next 120 s: none
      {59, 1, 1},
      {2, 2, -1},     // 121 s later: the next one
  };
  // The steps add up: at 10 s, 5 of the first 15 are left; at 16 s the first show goes out and the
  // wait becomes 120 s; 60 and 59 more leave 1; the last 2 pass it.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.runSeconds);
    h->RunSeconds(s.runSeconds);
    AdsController::ShowInterTransferScene();
    // Read before Settle, whose frame could log something else.
    const std::string line = Log::LastLine();
    Settle();
    EXPECT_EQ(ads.ShowCount(), s.shows);
    if (s.waitLeft >= 0) {
      ASSERT_EQ(line.rfind("not enough time ", 0), 0u) << line;
      // The tolerance covers the extra frame that each Settle adds to the simulated time.
      EXPECT_NEAR(SecondsIn(line), s.waitLeft, 0.2f);
    }
  }
  // Five calls were made, but the three that came too early left the slot count alone.
  EXPECT_EQ(PlayerPrefs::GetInt("ShowAdsType"), 2) << "only slots that were used count";
}

// The slot is the stored count plus one, so 3, 7 and 11 give slots 4, 8 and 12, while 4 gives slot
// 5 and an interstitial. With no video ready, a fourth slot falls back to an interstitial. With
// advertisements removed nothing is shown, yet the slot is still counted.
TEST_F(AdsTest, EveryFourthSlotOverTheInstallIsARewardedVideoWhenOneIsReady) {
  struct Case {
    int before;  // "ShowAdsType" stored by earlier runs
    bool videoReady;
    bool removeAds;
    int expected;  // 0 nothing, 1 interstitial, 2 rewarded video
  } cases[] = {
      {3, true, false, 2},  {7, true, false, 2},  {11, true, false, 2}, {4, true, false, 1},
      {3, false, false, 1}, {7, false, false, 1}, {11, false, false, 1},
      {3, true, true, 0},   {7, true, true, 0},   {4, true, true, 0},
  };
  AdsController::Ensure();  // its start would restart the pacing
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "slot " << c.before + 1 << " ready " << c.videoReady << " removed " << c.removeAds);
    LocalAdHost& ads = Attach(c.videoReady ? Outcome::Held : Outcome::NoFill);
    PlayerPrefs::SetInt("ShowAdsType", c.before);
    if (c.removeAds) PlayerPrefs::SetInt("RemoveAds", 1);
    else PlayerPrefs::DeleteKey("RemoveAds");
    // A Held host never closes its show by itself, so the previous case's show would still count
    // as open and the next one would be refused.
    AdsUlvane::pendingShow = 0;
    // Set by hand to skip the waiting time, which the test above covers.
    AdsController::interstitialReady = true;
    AdsController::ShowInterTransferScene();
    EXPECT_EQ(PlayerPrefs::GetInt("ShowAdsType"), c.before + 1);
    // Each case has a new host, so show 0 is this case's show. A NoFill host counts the request
    // too, which is how the fallback is seen.
    const int got = ads.ShowCount() == 0 ? 0 : ads.IsRewardedShow(0) ? 2 : 1;
    EXPECT_EQ(got, c.expected);
    EXPECT_FALSE(AdsController::interstitialReady);
  }
}

// A callback counts while its own show is the latest one: a reward may follow its close, but once
// show 1 has begun, show 0's late reward or repeated close is dropped. In the last case the second
// show is refused while show 0 is open, so c1 runs before r0.
TEST_F(AdsTest, HostCallbacksRunEachActionAtMostOnceOnTheMainThreadInArrivalOrder) {
  // Steps: "S" rewarded show, "I" interstitial show (its close logs "i<n>"), "R<n>" / "C<n>"
  // the host's reward / close of show n.
  struct Case {
    const char* name;
    std::vector<std::string> steps;
    const char* expected;
  } cases[] = {
      {"reward then close", {"S", "R0", "C0"}, "r0 c0"},
      {"close only", {"S", "C0"}, "c0"},
      {"duplicate reward", {"S", "R0", "R0", "C0", "C0"}, "r0 c0"},
      {"close before reward", {"S", "C0", "R0"}, "c0 r0"},
      {"late close after the next show", {"S", "R0", "C0", "S", "C0", "R1", "C1"}, "r0 c0 r1 c1"},
      {"late reward after the next show", {"S", "C0", "S", "R0", "C1"}, "c0 c1"},
      {"interstitial closing after a rewarded video", {"I", "C0", "S", "C0", "R1", "C1"}, "i0 r1 c1"},
      {"a show while one is open is refused at once", {"S", "S", "R0", "C0"}, "c1 r0 c0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalAdHost& ads = Attach(Outcome::Held);
    Calls calls;
    int shows = 0;
    for (const std::string& s : c.steps) {
      if (s == "S" || s == "I") {
        // Both kinds of show share one numbering, which matches the new host's own show indexes as
        // long as no show was refused.
        const std::string n = std::to_string(shows++);
        if (s == "S") AdsController::ShowRewardedVideo(calls.Make("r" + n), calls.Make("c" + n));
        else AdsUlvane::ShowInterstitial(calls.Make("i" + n));
        continue;
      }
      ads.Fire(size_t(std::stoi(s.substr(1))), s[0] == 'R' ? Event::Reward : Event::Close);
      // Settling after each event delivers its actions before the next step, so a following show
      // starts with the earlier callbacks already handled.
      Settle();
    }
    Settle();
    EXPECT_EQ(calls.Joined(), c.expected);
    EXPECT_FALSE(calls.offMain);
  }
}

TEST_F(AdsTest, LocalHostOutcomesReachTheCaller) {
  struct Case {
    Outcome outcome;
    const char* expected;
    bool rewardedEvent;
  } cases[] = {
      {Outcome::Ok, "reward close", true},   {Outcome::Skip, "close", false},
      {Outcome::Fail, "close", false},       {Outcome::NoFill, "close", false},
      {Outcome::Duplicate, "reward close", true}, {Outcome::Late, "reward close", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.outcome));
    Attach(c.outcome);
    LogEventController::ClearSent();
    // The second round shows that each outcome leaves the bridge free to take another show.
    for (int round = 0; round < 2; ++round) {
      Calls calls;
      // Readiness is no promise of a reward: Skip and Fail report a video as ready and still end
      // with just a close.
      EXPECT_EQ(AdsController::isHadRewarded(), c.outcome != Outcome::NoFill);
      AdsController::ShowRewardedVideo(calls.Make("reward"), calls.Make("close"));
      // Only a refusal closes at once; a video's actions never run inside the call.
      EXPECT_EQ(calls.Joined(), c.outcome == Outcome::NoFill ? "close" : "");
      Settle();
      // The second pass gives a repeated or late callback another frame, so an extra call would
      // show up in the log.
      Settle();
      EXPECT_EQ(calls.Joined(), c.expected) << "round " << round;
      EXPECT_FALSE(calls.offMain);
    }
    int successes = 0;
    for (auto& [name, value] : LogEventController::Sent()) successes += name == "Rewarded_successed";
    // Two rounds make two events, for Duplicate as well: the event goes out once per show, not
    // once per host callback.
    EXPECT_EQ(successes, c.rewardedEvent ? 2 : 0);
  }
}

TEST_F(AdsTest, ManyShowsInARowWithCallbacksFromTheHostsThread) {
  Attach(Outcome::Duplicate, 0);
  int rewards = 0, closes = 0;
  constexpr int kShows = 300;
  for (int i = 0; i < kShows; ++i) {
    AdsController::ShowRewardedVideo([&] { ++rewards; }, [&] { ++closes; });
    // No frame runs between the two calls, so the video's close cannot have been delivered yet and
    // the interstitial is refused, running its close action. This happens for i = 0, 3, ... 297,
    // so 100 times, giving 400 closes in all.
    if (i % 3 == 0) AdsUlvane::ShowInterstitial([&] { ++closes; });  // refused while the video is open
    h->Step();  // frames go on while the host calls back
    Settle();
  }
  EXPECT_EQ(rewards, kShows);
  EXPECT_EQ(closes, kShows + kShows / 3);
  EXPECT_EQ(AdsUlvane::pendingShow, 0u);
}

TEST_F(AdsTest, WithNoHostNothingIsReadyAndNobodyWaits) {
  AdsUlvane::Ensure();
  EXPECT_FALSE(AdsUlvane::activity);
  EXPECT_FALSE(AdsController::isHadRewarded());
  EXPECT_FALSE(AdsController::isHadInterstitial());
  EXPECT_EQ(AdsUlvane::getBannerHeight(), 0);
  EXPECT_EQ(AdsUlvane::getBannerWidth(), 0);
  Calls calls;
  AdsUlvane::ShowRewardedVideo(calls.Make("reward"), calls.Make("close"));
  AdsUlvane::ShowInterstitial(calls.Make("inter"));
  AdsController::ShowBanner(0);
  AdsUlvane::LogEvent("dropped", "");
  h->Step();
  // With no host the reward never runs, but both close actions do, so a caller waiting for its
  // close can go on. The banner and event calls must simply pass without effect here.
  EXPECT_EQ(calls.Joined(), "close inter");
  EXPECT_EQ(AdsUlvane::pendingShow, 0u);
}

TEST_F(AdsTest, TheBannerHeightIsStoredOnTheMainThreadAndRemovingAdsHidesItForGood) {
  Attach(Outcome::Ok);
  // Starts at a value other than 0, so that the host's answer is seen to overwrite it.
  AdsController::_heightBanner = 50;
  AdsController::ShowBanner(1);
  EXPECT_EQ(Log::LastLine(), "Ads: [Banner show] Ulvane top");
  Settle();
  EXPECT_EQ(AdsController::_heightBanner, 0) << "the desktop has no banner";

  EXPECT_TRUE(AdsController::isHaveAds());
  // Passing true must not write the key; passing false stores the removal, which the call without
  // an argument then reads back.
  AdsController::isHaveAds(true);
  EXPECT_FALSE(PlayerPrefs::HasKey("RemoveAds"));
  AdsController::isHaveAds(false);
  EXPECT_EQ(PlayerPrefs::GetInt("RemoveAds"), 1);
  EXPECT_FALSE(AdsController::isHaveAds());
  const size_t shows = host->ShowCount();
  AdsController::ShowBanner(0);
  AdsController::ShowInterstitial();
  EXPECT_EQ(host->ShowCount(), shows) << "no interstitial once removed";
  // A video the player asks for still plays.
  Calls calls;
  AdsController::ShowRewardedVideo(calls.Make("reward"), calls.Make("close"));
  Settle();
  Settle();
  EXPECT_EQ(calls.Joined(), "reward close");
}

TEST_F(AdsTest, GameSettingLogEventFormatsTheNumber) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {{1, "1"}, {1000, "1000"}, {0.5f, "0.5"}, {0, "0"}, {250, "250"}};
  Attach(Outcome::Ok);
  for (const Case& c : cases) {
    GameSetting::LogEvent("Coin_earning", c.value);
    // Checked first because back() on an empty list is undefined.
    ASSERT_FALSE(LogEventController::Sent().empty());
    EXPECT_EQ(LogEventController::Sent().back(), std::make_pair(std::string("Coin_earning"), std::string(c.text)));
  }
  EXPECT_EQ(AnalyticsSink::PendingCount(), std::size(cases)) << "each event reaches the host's sink";
}

TEST_F(AdsTest, TheFacadeIsCreatedOnFirstUseAndADuplicateDestroysItself) {
  EXPECT_FALSE(AdsController::Instance);
  AdsController* a = AdsController::Ensure();
  ASSERT_TRUE(a);
  EXPECT_EQ(AdsController::Ensure(), a);
  // A second facade made by hand, past Ensure. After a frame the reference must read as empty
  // while Instance still points to the first.
  Ref<GameObject> copy(GameObject::Create("AdsController"));
  copy->AddComponent<AdsController>();
  h->Step();
  EXPECT_EQ(AdsController::Instance.get(), a);
  EXPECT_FALSE(copy) << "the second copy destroyed itself";
}

#ifndef NDEBUG
TEST_F(AdsTest, TestModePaysOnTheNextFrameWithoutTheHostAndKeepsTheWalletInMemory) {
  LocalAdHost& ads = Attach(Outcome::Ok);
  // The stored wallet lies well outside the test balance's range, so a mix-up of the two would
  // show.
  PlayerPrefs::SetInt("PlayerCoins", 120);
  PlayerPrefs::SetInt("PlayerGems1", 7);
  AdsController::TEST = true;
  EXPECT_TRUE(AdsController::isHadRewarded());
  Calls calls;
  AdsController::ShowRewardedVideo(calls.Make("reward"), calls.Make("close"));
  EXPECT_EQ(calls.Joined(), "") << "never inside the call";
  h->Step();
  EXPECT_EQ(calls.Joined(), "reward close");
  // A host that could play is attached, yet test mode pays without asking it.
  EXPECT_EQ(ads.ShowCount(), 0u);

  // Events only reach the log.
  const size_t sink = AnalyticsSink::PendingCount();
  LogEventController::SendEvent("win_level", "1");
  EXPECT_EQ(Log::LastLine(), "Ads: [LOG-TEST] win_level1");
  EXPECT_EQ(AnalyticsSink::PendingCount(), sink);

  // One test balance, changed in memory only.
  const int coins = GameData::GetCoins();
  EXPECT_GE(coins, 5000);
  EXPECT_LE(coins, 8999);
  // The balance may be any number in the range, but a second read must give the same one.
  EXPECT_EQ(GameData::GetCoins(), coins);
  EXPECT_TRUE(GameData::AddCoins(-100));
  EXPECT_TRUE(GameData::AddGems(5));
  EXPECT_TRUE(GameData::SpendCoinsGems(50, 2));
  EXPECT_EQ(GameData::GetCoins(), coins - 150);
  // Coins and gems start from the same balance. From 6000, coins go down by 100 and 50 to 5850,
  // and gems go up by 5 and down by 2 to 6003.
  EXPECT_EQ(GameData::GetGems(), coins + 3);
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoins"), 120);
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerGems1"), 7);
  AdsController::TEST = false;
  // With test mode off, reads go back to the stored wallet, which the changes above never touched.
  EXPECT_EQ(GameData::GetCoins(), 120);
}
#endif

}  // namespace
}  // namespace ze::test
