/*
 * Checks a local ad host that plays pretend videos and calls back from its own thread. Each test
 * picks an outcome, shows ads whose callbacks write to a Record, waits for the host to finish and
 * compares the recorded order. Readiness also depends on the network state, so the fixture
 * supplies a route file that makes the machine look online. The last tests cover stopping a host
 * and installing one for the process.
 */
#include "platform/LocalAdHost.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/Reachability.h"

namespace ze {
namespace {

namespace fs = std::filesystem;
using Outcome = LocalAdHost::Outcome;

// What the host's callbacks did, and on which thread.
struct Record {
  // Guards both lists: callbacks add to them on the host's thread while the test thread reads.
  std::mutex m;
  std::vector<std::string> calls;
  std::vector<std::thread::id> threads;
  // The callback keeps a pointer to this record, so the record must live until the host can no
  // longer call it.
  HostRunnable Make(std::string what) {
    return [this, what] {
      std::lock_guard lock(m);
      calls.push_back(what);
      threads.push_back(std::this_thread::get_id());
    };
  }
  // Gives the calls in the order they ran, such as "reward close", and an empty string if there
  // were none.
  std::string Joined() {
    std::lock_guard lock(m);
    std::string s;
    for (auto& c : calls) s += (s.empty() ? "" : " ") + c;
    return s;
  }
};

class LocalAdHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("ze_adhost_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    // A default route in the layout of Linux's /proc/net/route. With it the result does not depend
    // on the network of the machine that runs the tests.
    std::ofstream(dir_ / "route") << "Iface\tDestination\tGateway\tFlags\n"
                                     "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
    Reachability::SetRouteFiles((dir_ / "route").string(), (dir_ / "none").string());
    Reachability::SetForcedOffline(false);
  }
  void TearDown() override {
    Reachability::SetRouteFiles("", "");
    Reachability::SetForcedOffline(false);
    fs::remove_all(dir_);
  }
  // Until the host's thread has nothing more to do.
  static void Finish(LocalAdHost& host) {
    // WaitIdle can return while a video is still playing, so idleness alone is not the end. A
    // negative number of seconds means that nothing is playing; only then have the callbacks run.
    // There is no time limit, so tests with long videos must skip them or be offline.
    for (;;) {
      host.WaitIdle();
      if (host.PlayingSecondsLeft() < 0) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  fs::path dir_;
};

TEST_F(LocalAdHostTest, EachOutcomeCallsBackFromTheHostsOwnThread) {
  // One show and the callbacks it must produce, in order. A close comes in every case, even with
  // no ad to show, since a caller waiting for it would otherwise hang; a reward comes only for a
  // rewarded show that played through.
  struct Case {
    Outcome outcome;
    bool rewarded;
    const char* expected;
  } cases[] = {
      {Outcome::Ok, true, "reward close"},
      {Outcome::Ok, false, "close"},
      {Outcome::Skip, true, "close"},
      {Outcome::Fail, true, "close"},
      {Outcome::NoFill, true, "close"},
      {Outcome::Duplicate, true, "reward reward close close"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.outcome));
    LocalAdHost host(c.outcome);
    host.SetVideoSeconds(0.02f);
    EXPECT_EQ(host.isRewardReady(), c.outcome != Outcome::NoFill);
    EXPECT_EQ(host.isInterReady(), c.outcome != Outcome::NoFill);
    Record r;
    if (c.rewarded) host.ShowReward(r.Make("close"), r.Make("reward"));
    else host.ShowInterstitial(r.Make("close"));
    Finish(host);
    EXPECT_EQ(r.Joined(), c.expected);
    // A caller must therefore expect its callbacks off the thread that asked for the show.
    for (auto id : r.threads) EXPECT_NE(id, std::this_thread::get_id());
  }
}

TEST_F(LocalAdHostTest, AVideoPlaysItsSetTimeUnlessSkipped) {
  LocalAdHost host(Outcome::Ok);
  EXPECT_LT(host.PlayingSecondsLeft(), 0);
  host.SetVideoSeconds(30);
  Record r;
  host.ShowReward(r.Make("close"), r.Make("reward"));
  host.WaitIdle();
  // Read just after the start, so less than one of the 30 seconds should be gone. The empty record
  // shows that no callback runs before the video ends.
  const float left = host.PlayingSecondsLeft();
  EXPECT_GT(left, 29);
  EXPECT_LE(left, 30);
  EXPECT_EQ(r.Joined(), "");
  host.SkipPlaying();
  Finish(host);
  EXPECT_EQ(r.Joined(), "close") << "skipped early: no reward";
}

TEST_F(LocalAdHostTest, ALateCloseComesAgainAfterTheNextShowStarts) {
  LocalAdHost host(Outcome::Late);
  host.SetVideoSeconds(0.01f);
  Record r;
  host.ShowReward(r.Make("close1"), r.Make("reward1"));
  Finish(host);
  // The start of this show brings the first show's close a second time, before any callback of its
  // own. The second show's close is not repeated, as no third show follows.
  host.ShowReward(r.Make("close2"), r.Make("reward2"));
  Finish(host);
  EXPECT_EQ(r.Joined(), "reward1 close1 close1 reward2 close2");
}

TEST_F(LocalAdHostTest, HeldCallbacksRunWhenFiredInAnyOrder) {
  // With this outcome nothing runs by itself: shows are numbered from 0 in the order they were
  // asked for, and Fire runs one callback of a given show.
  LocalAdHost host(Outcome::Held);
  Record r;
  host.ShowReward(r.Make("c0"), r.Make("r0"));
  host.ShowInterstitial(r.Make("i1"));
  ASSERT_EQ(host.ShowCount(), 2u);
  EXPECT_TRUE(host.IsRewardedShow(0));
  EXPECT_FALSE(host.IsRewardedShow(1));
  host.Fire(0, LocalAdHost::Event::Close);
  host.Fire(1, LocalAdHost::Event::Close);
  // The reward comes after the close of the same show, an order the host must pass on unchanged.
  host.Fire(0, LocalAdHost::Event::Reward);
  host.Fire(1, LocalAdHost::Event::Reward);  // an interstitial has none
  host.Fire(7, LocalAdHost::Event::Close);   // no such show
  Finish(host);
  EXPECT_EQ(r.Joined(), "c0 i1 r0");
}

TEST_F(LocalAdHostTest, OfflineNothingIsReadyAndAShowClosesAtOnce) {
  LocalAdHost host(Outcome::Ok);
  host.SetVideoSeconds(30);
  // Set after the host was made, so readiness has to be worked out at the time of the question.
  Reachability::SetForcedOffline(true);
  EXPECT_FALSE(host.isRewardReady());
  EXPECT_FALSE(host.isInterReady());
  Record r;
  // The close must come although 30 seconds are set: with no network no video starts.
  host.ShowInterstitial(r.Make("close"));
  Finish(host);
  EXPECT_EQ(r.Joined(), "close");
  EXPECT_EQ(host.getBannerHeight(), 0);
  EXPECT_EQ(host.getBannerWidth(), 0);
}

TEST_F(LocalAdHostTest, StopEndsThePlayingVideoWithoutCallingBackAndLaterCallsDoNothing) {
  // Declared outside the block so that it outlives the host, whose destructor could still run
  // callbacks.
  Record r;
  {
    LocalAdHost host(Outcome::Ok);
    host.SetVideoSeconds(60);
    host.ShowReward(r.Make("close"), r.Make("reward"));
    // Makes sure the video has really started, so that Stop has something to interrupt.
    host.WaitIdle();
    ASSERT_GE(host.PlayingSecondsLeft(), 0);
    const auto t0 = std::chrono::steady_clock::now();
    host.Stop();
    // Far below the 60 seconds of the video: Stop must cut it short, not wait for its end.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
    EXPECT_FALSE(host.isRewardReady());
    host.ShowInterstitial(r.Make("after"));
    host.ShowBanner(r.Make("banner"), 0);
  }  // the destructor after Stop is harmless
  // Neither the interrupted show nor those asked for after Stop may call back, not even with a
  // close.
  EXPECT_EQ(r.Joined(), "");
}

TEST_F(LocalAdHostTest, CommandLineWordsAndTheProcessHost) {
  EXPECT_EQ(LocalAdHost::ParseOutcome("ok"), Outcome::Ok);
  EXPECT_EQ(LocalAdHost::ParseOutcome("nofill"), Outcome::NoFill);
  EXPECT_EQ(LocalAdHost::ParseOutcome("skip"), Outcome::Skip);
  EXPECT_EQ(LocalAdHost::ParseOutcome("fail"), Outcome::Fail);
  // Words are matched with their exact case, and an unknown word gives an empty result, not a
  // default outcome.
  EXPECT_FALSE(LocalAdHost::ParseOutcome("OK"));
  EXPECT_FALSE(LocalAdHost::ParseOutcome(""));

  EXPECT_FALSE(AdHost::Current());
  auto host = LocalAdHost::Install(Outcome::Skip);
  EXPECT_EQ(AdHost::Current(), host);
  EXPECT_EQ(host->outcome(), Outcome::Skip);
  // The local pointer keeps the host alive past this call, so its state can still be checked. A
  // host with the Skip outcome is otherwise ready, so the last expectation shows that uninstalling
  // also stopped it.
  LocalAdHost::Uninstall();
  EXPECT_FALSE(AdHost::Current());
  EXPECT_FALSE(host->isRewardReady()) << "stopped";
}

}  // namespace
}  // namespace ze
