// From an empty data folder by taps: three levels won with the burger player, and the
// advertisement the third Continue brings, as the local host plays (or lacks) it; the level
// events in the analytics file.
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/Paths.h"
#include "game/core/GameSetting.h"
#include "game/flow/GameWin.h"
#include "game/play/GameManage.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/kitchen/BurgerPlayer.h"
#include "tests/game/online/AdsFixture.h"
#include "support/RewardPopups.h"
#include "support/MapLesson.h"

namespace ze::test {
namespace {

using Outcome = LocalAdHost::Outcome;
using Clock = std::chrono::steady_clock;

// CloseName uses these values as indexes into its own list of names, so the two must keep the same
// order. NoVideo differs in kind from the others: it makes the test install a host with nothing to
// play.
enum class Close { ByItself, Skip, Esc, NoVideo };

class AdsPlayThrough : public FlowTest, public ::testing::WithParamInterface<Close> {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    ResetAdsState();
  }
  void TearDown() override {
    // The facade's and bridge's state is process-wide, so it is reset again after the base
    // tear-down; otherwise one case's timer or pending show would carry over into the next.
    LocalAdHost::Uninstall();
    FlowTest::TearDown();
    ResetAdsState();
  }
  bool RunUntilScene(const std::string& name, float seconds = 10) {
    return h->RunUntil([&] { return h->ActiveSceneName() == name; }, seconds);
  }
  // Frames in real time (the host's video runs on a real clock) until the condition holds.
  template <class Fn>
  bool RunRealUntil(Fn condition, double maxSeconds) {
    // The condition is checked before each frame and once more after the deadline, so a change
    // made by the last frame still counts. Inside this fixture the name hides the free
    // RunRealUntil of AdsFixture.h.
    const auto end = Clock::now() + std::chrono::duration<double>(maxSeconds);
    while (Clock::now() < end) {
      if (condition()) return true;
      h->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    return condition();
  }
  // Plays the level the map's start popup offers, to its won screen.
  void WinTheOfferedLevel(bool firstDay) {
    ASSERT_TRUE(TapThroughMapLesson(*h));  // the second level's lesson opens it
    ASSERT_TRUE(h->RunUntil([&] { return h->Find("Canvas/LevelScreen/Panel/Play"); }, 5));
    ASSERT_TRUE(TapPlayThroughMapLesson(*h));
    ASSERT_TRUE(RunUntilScene("Restaurant1"));
    GameManage* gm = GameManage::instance.get();
    ASSERT_TRUE(gm);
    h->Step();
    if (firstDay) bot.PlayFirstDay();
    // A failed ASSERT leaves just the function it stands in, so a failure inside PlayFirstDay has
    // to be picked up here, and the test body does the same after this method.
    ASSERT_FALSE(HasFatalFailure());
    // Cooks and serves; a new dish's tutorial note is read and closed with its OK.
    ASSERT_TRUE(h->RunUntil(
        [&] {
          // A lost level or the _CusBuy panel also ends the wait, so a bad run fails at the check
          // below with its coin count instead of using up the 300 seconds.
          if (gm->_gameWin->activeSelf() || gm->_gameLose->activeSelf() || gm->_CusBuy->activeSelf()) return true;
          for (int step = 10; step <= 25; ++step)
            if (const std::string ok = "Canvas/Tutorial/Step" + std::to_string(step) + "/Ok"; h->Find(ok)) {
              // After tapping a note the bot does nothing in this poll; the next poll looks again
              // for an end screen or another note before it acts.
              h->Tap(ok);
              return false;
            }
          bot.Act();
          return false;
        },
        300));
    ASSERT_TRUE(gm->_gameWin->activeSelf()) << "coins " << GameSetting::Current_Coins << " of " << GameSetting::STAR1;
    GameWin* win = gm->_gameWin->GetComponent<GameWin>();
    ASSERT_TRUE(h->RunUntil([&] { return win->finished(); }, 10));
  }
  std::vector<std::string> SinkNames() {
    // Events may still be pending in memory, so they are flushed before the file is read. Each
    // line is parsed as a JSON object of its own, and the names keep the file's order.
    AnalyticsSink::Flush();
    std::vector<std::string> out;
    std::ifstream in(Paths::Join(h->dataDir(), AnalyticsSink::kFileName));
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line)["name"]);
    return out;
  }

  // Being a member, this is built before SetUp and destroyed after TearDown, so the made-up route
  // covers the whole test.
  OnlineRoutes routes;
  BurgerPlayer bot{h};
};

TEST_P(AdsPlayThrough, TheThirdContinueShowsTheAdvertisementThenTheMap) {
  const Close close = GetParam();
  // The host is installed before the first scene boots and stays the same for all three levels, so
  // its show count covers the whole run.
  auto host = LocalAdHost::Install(close == Close::NoVideo ? Outcome::NoFill : Outcome::Ok);
  Boot("Loading");
  ASSERT_TRUE(RunUntilScene("MainMenu"));
  h->Step();
  ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
  ASSERT_TRUE(RunUntilScene("Map"));
  h->RunSeconds(0.5f);
  ASSERT_TRUE(TapThroughFirstMapVisit(*h));
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    WinTheOfferedLevel(level == 1);
    ASSERT_FALSE(HasFatalFailure());
    // The third level stays on its won screen, because its Continue is the one under test; the
    // first two go on to the map and must show no video.
    if (level == 3) break;
    ClaimLuckyBox(*h);
    ASSERT_TRUE(h->Tap("Canvas/GameWin/Panel/btnGreat"));
    ASSERT_TRUE(RunUntilScene("Map"));
    EXPECT_FALSE(h->Find("LocalVideo")) << "no advertisement after win " << level;
  }
  // This counts requests to the host, so it also rules out an earlier show that was asked for but
  // never pictured.
  EXPECT_EQ(host->ShowCount(), 0u);

  ClaimLuckyBox(*h);
  ASSERT_TRUE(h->Tap("Canvas/GameWin/Panel/btnGreat"));
  const auto shown = Clock::now();
  if (close == Close::NoVideo) {
    bool pictured = false;
    // The flag gathers over every poll, so a video that appeared briefly and was gone before the
    // map loaded would still be caught.
    ASSERT_TRUE(h->RunUntil([&] { pictured |= h->Find("LocalVideo") != nullptr; return h->ActiveSceneName() == "Map"; }, 10));
    EXPECT_FALSE(pictured) << "straight to the map";
    EXPECT_EQ(host->ShowCount(), 1u) << "asked, and the host had nothing";
  } else {
    ASSERT_TRUE(RunRealUntil([&] { return h->Find("LocalVideo/Screen/Seconds"); }, 2));
    EXPECT_EQ(host->ShowCount(), 1u);
    // The data folder started empty, so this is slot 1; a rewarded video takes a slot whose number
    // divides by four.
    EXPECT_FALSE(host->IsRewardedShow(0)) << "the first slot is an interstitial";
    h->Step();
    Shot("ads-video-over-won");
    // The real clock keeps running between the tap and this read, so the countdown may already
    // have dropped by one.
    const std::string seconds = h->TextOf("LocalVideo/Screen/Seconds");
    EXPECT_TRUE(seconds == "5" || seconds == "4") << seconds;
    // ByItself takes neither branch and lets the video run out.
    if (close == Close::Skip) {
      ASSERT_TRUE(h->Tap("LocalVideo/Screen/Skip"));
    } else if (close == Close::Esc) {
      Input::PressKey(Key::Escape);
      h->Step();
    }
    ASSERT_TRUE(RunRealUntil([&] { return !h->Find("LocalVideo"); }, LocalAdHost::kVideoSeconds + 3));
    const double played = std::chrono::duration<double>(Clock::now() - shown).count();
    // The time runs from the tap, slightly before the video starts, so a full play cannot come out
    // much shorter than kVideoSeconds. The early closes must beat it by more than a second, which
    // tells them apart from a video that simply ended.
    if (close == Close::ByItself) EXPECT_GE(played, LocalAdHost::kVideoSeconds - 0.1);
    else EXPECT_LT(played, LocalAdHost::kVideoSeconds - 1) << "closed early";
    ASSERT_TRUE(RunUntilScene("Map"));
    EXPECT_EQ(AdsUlvane::pendingShow, 0u) << "the host's close came back";
  }
  h->RunSeconds(1);
  Shot("ads-map-after");
  // One slot is used in all four cases, NoVideo included: the count moves on even when the host
  // has nothing to show.
  EXPECT_EQ(PlayerPrefs::GetInt("ShowAdsType"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Levels"), 4);

  // The level events, in the order they happened.
  std::vector<std::string> levelEvents;
  for (const std::string& n : SinkNames())
    if (n == "win_level" || n == "Lost_level" || n == "Played_game_per_one_3" || n == "Click_button_play")
      levelEvents.push_back(n);
  // Three levels give one Click_button_play, and the event for three played games comes before the
  // third win, so it is sent before that level's win is logged.
  EXPECT_EQ(levelEvents, (std::vector<std::string>{"Click_button_play", "win_level", "win_level",
                                                   "Played_game_per_one_3", "win_level"}));
  EXPECT_EQ(PlayerPrefs::GetInt("Total_played_game_"), 3);
}

class AdsNotice : public FlowTest {
 protected:
  // Its destructor also lifts the forced offline state set below, so later tests in the process
  // start online.
  OnlineRoutes routes;
};

TEST_F(AdsNotice, NoInternetAndNoVideoShowTheNoticeUntilItsOk) {
  Boot("Loading");
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "MainMenu"; }, 10));
  h->Step();
  ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Map"; }, 10));
  h->RunSeconds(0.5f);
  ASSERT_TRUE(TapToAFreeMap(*h));
  const std::string notice = "Canvas/Notice(Clone)";

  // With the connection gone, the gem box's plus must bring the notice in place of the shop
  // screen.
  Reachability::SetForcedOffline(true);
  ASSERT_TRUE(h->Tap("Canvas/TopBarMap/GemBox/Plus"));
  h->RunSeconds(0.5f);
  ASSERT_TRUE(h->Find(notice));
  EXPECT_EQ(h->TextOf(notice + "/Panel/Text"), "No internet connection. Please check your connection and try again.");
  EXPECT_FALSE(h->Find("Canvas/IAPScreen(Clone)"));
  Shot("ads-notice-no-internet");
  ASSERT_TRUE(h->Tap(notice + "/Panel/BtnOk"));
  h->RunSeconds(0.5f);
  EXPECT_FALSE(h->Find(notice));

  // The route is still forced offline here, yet the no-video text is expected: the wording follows
  // from the call, not from the connection.
  GameSetting::showNoVideo();  // what every video caller shows when nothing is ready
  h->RunSeconds(0.5f);
  EXPECT_EQ(h->TextOf(notice + "/Panel/Text"), "No video right now. Please try again later.");
  // The notice has two buttons; BtnOk was tried above, so this round uses BtnClose.
  ASSERT_TRUE(h->Tap(notice + "/Panel/BtnClose"));
  h->RunSeconds(0.5f);
  EXPECT_FALSE(h->Find(notice));

  GameSetting::showNoVideo();
  h->RunSeconds(0.5f);
  ASSERT_TRUE(h->Find(notice));
  // Esc must be used up by the notice; if it also reached the map behind it, the scene could
  // change.
  Input::PressKey(Key::Escape);
  h->RunSeconds(0.5f);
  EXPECT_FALSE(h->Find(notice)) << "Esc closes it";
  EXPECT_EQ(h->ActiveSceneName(), "Map") << "and only it";
}

// Turns the parameter into the test's name suffix, so Close::Esc, value 2, gives "Esc". Names must
// be unique and free of spaces and punctuation for the test library to accept them.
std::string CloseName(const ::testing::TestParamInfo<Close>& info) {
  static const char* const names[] = {"ByItself", "Skip", "Esc", "NoVideo"};
  return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Closes, AdsPlayThrough, ::testing::Values(Close::ByItself, Close::Skip, Close::Esc, Close::NoVideo),
                         CloseName);

}  // namespace
}  // namespace ze::test
