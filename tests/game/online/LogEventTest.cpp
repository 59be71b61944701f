/*
 * Checks which events are recorded for the days since install and for the number of games played,
 * then how analytics events reach their file and how an ad's results reach the caller. The
 * controller's tests set up stored preferences, trigger one check and compare the names it sent,
 * in order. Preferences and the sent list outlive a single case, so the tables reset what they
 * depend on before each row. The analytics test follows two events from the pending list to one
 * JSON line each, and the ad test fires host events by hand.
 */
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/DateTime.h"
#include "game/online/AdsOstrid.h"
#include "game/online/GameAnalytics.h"
#include "tests/game/online/AdsFixture.h"

namespace ze::test {
namespace {

using LogEventTest = AdsTest;

std::vector<std::string> Names() {
  std::vector<std::string> out;
  for (auto& [name, value] : LogEventController::Sent()) out.push_back(name);
  return out;
}

// Ticks are units of 100 nanoseconds, 10,000 to a millisecond, so one day is 864,000,000,000 of
// them. Fractions of a day are allowed.
int64_t TicksDaysAgo(double days) {
  return DateTime::Now().AddSeconds(-days * 86400).TotalMilliseconds() * 10000;
}

TEST_F(LogEventTest, InstallDayEventsEachOnceInOrder) {
  // Every threshold of 7, 14, 21 and 28 days that has been passed and not yet marked is sent,
  // smallest first. After 30 days with no marks that is all four at once. The values 6.9 and 7.1
  // keep clear of the exact boundary, because the clock moves on between building the table and
  // the check.
  struct Case {
    const char* name;
    std::string stored;  // "INSTALLDATE"; "" missing
    std::vector<int> sentBefore;
    std::vector<std::string> expected;
  } cases[] = {
      {"first launch", "", {}, {}},
      {"day 6", std::to_string(TicksDaysAgo(6.9)), {}, {}},
      {"day 7", std::to_string(TicksDaysAgo(7.1)), {}, {"Install 7 days"}},
      {"day 8, day 7 sent", std::to_string(TicksDaysAgo(8)), {7}, {}},
      {"day 30 after a long absence", std::to_string(TicksDaysAgo(30)), {},
       {"Install 7 days", "Install 14 days", "Install 21 days", "Install 28 days"}},
      {"day 22, 7 and 14 sent", std::to_string(TicksDaysAgo(22)), {7, 14}, {"Install 21 days"}},
      {"corrupt", "12x", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the marks written for one case would silence the events of the next.
    PlayerPrefs::DeleteAll();
    LogEventController::ClearSent();
    if (!c.stored.empty()) PlayerPrefs::SetString("INSTALLDATE", c.stored);
    for (int d : c.sentBefore) PlayerPrefs::SetInt("DAY_" + std::to_string(d), 1);
    LogEventController::LogInstallDays();
    EXPECT_EQ(Names(), c.expected);
    // Cuts the number out of the event name: 8 characters of "Install " in front and 5 of " days"
    // behind make 13. "Install 14 days" has 15 characters, so 2 remain, giving "DAY_14".
    for (const std::string& e : c.expected) EXPECT_EQ(PlayerPrefs::GetInt("DAY_" + e.substr(8, e.size() - 13)), 1);
    if (c.stored.empty()) {
      // The first launch stores the present moment and sends nothing. The tolerance of 1e7 ticks
      // is one second.
      EXPECT_NEAR(double(std::stoll(PlayerPrefs::GetString("INSTALLDATE"))), double(TicksDaysAgo(0)), 1e7);
    } else {
      // An existing value is never rewritten, not even "12x", which cannot be read as a date.
      EXPECT_EQ(PlayerPrefs::GetString("INSTALLDATE"), c.stored);
    }
  }
}

TEST_F(LogEventTest, GamesPlayedMilestones) {
  // Counters are compared after being raised: 24 before means this is the 25th game and sends the
  // event, while 25 before sends nothing. A game can reach both kinds of milestone, and then the
  // total comes first.
  struct Case {
    int totalBefore, sessionBefore;
    std::vector<std::string> expected;
  } cases[] = {
      {24, 0, {"Total_played_game_25"}},
      {25, 0, {}},
      {99, 2, {"Total_played_game_100", "Played_game_per_one_3"}},
      {3, 5, {"Played_game_per_one_6"}},
      {3, 3, {}},
      {999, 19, {"Total_played_game_1000", "Played_game_per_one_20"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.totalBefore << "/" << c.sessionBefore);
    LogEventController::ClearSent();
    PlayerPrefs::SetInt("Total_played_game_", c.totalBefore);
    // The session count lives in a static member and the total in the preferences, so a case has
    // to set both.
    LogEventController::gamesThisSession = c.sessionBefore;
    LogEventController::LogEventPlayGame();
    EXPECT_EQ(PlayerPrefs::GetInt("Total_played_game_"), c.totalBefore + 1);
    EXPECT_EQ(LogEventController::gamesThisSession, c.sessionBefore + 1);
    EXPECT_EQ(Names(), c.expected);
    for (auto& [name, value] : LogEventController::Sent()) EXPECT_EQ(value, "");
  }
}

TEST_F(LogEventTest, TheComponentChecksTheInstallDaysWhenItStarts) {
  // Both preferences must be stored before the component is created, since it reads them as it
  // starts. At 14.5 days two thresholds have passed.
  PlayerPrefs::SetString("INSTALLDATE", std::to_string(TicksDaysAgo(14.5)));
  PlayerPrefs::SetInt("TYPE_USER", 2);
  GameObject::Create("LogEventController")->AddComponent<LogEventController>();
  h->Step();
  ASSERT_TRUE(LogEventController::Instance);
  EXPECT_EQ(LogEventController::Instance->typeUser, 2);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Install 7 days", "Install 14 days"}));
}

}  // namespace
}  // namespace ze::test

namespace ze::test {
namespace {

TEST_F(LogEventTest, GameAnalyticsEventsGoToTheSinkAndAreWrittenWhenItGoes) {
  Ref<GameObject> obj(GameObject::Create("GameAnalytics"));
  obj->AddComponent<GameAnalytics>();
  ASSERT_TRUE(GameAnalytics::Instance);
  GameAnalytics::EventLog("shop_open", "page", "gems");
  GameAnalytics::OnLogEventToServices("level_end", 3.5f, {{"level", "4"}, {"stars", "2"}});
  GameAnalytics::LogEventToFB("ignored", std::nullopt, {});
  // Three calls but two pending events: the one named "ignored" adds nothing.
  EXPECT_EQ(AnalyticsSink::PendingCount(), 2u);
  MainThreadDispatcher::Clear();  // no frame end: only the component's going writes them
  GameObject::Destroy(obj.get());
  h->Step();
  EXPECT_EQ(AnalyticsSink::PendingCount(), 0u);
  std::ifstream in(AnalyticsSink::FilePath());
  // The file holds one JSON object per line, so each line is parsed by itself, and a half-written
  // one would throw here.
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "shop_open");
  EXPECT_EQ(lines[0]["params"]["page"], "gems");
  EXPECT_EQ(lines[1]["value"], "") << "the value is not sent";
  EXPECT_EQ(lines[1]["params"]["stars"], "2");
}

TEST_F(LogEventTest, TheSecondBridgeMapsTheHostsResults) {
  using Event = LocalAdHost::Event;
  // The reward comes before the close, a close alone gives no reward, and a second close from the
  // host is not passed on.
  struct Case {
    std::vector<Event> events;
    const char* expected;
  } cases[] = {
      {{Event::Reward, Event::Close}, "reward close"},
      {{Event::Close}, "close"},
      {{Event::Close, Event::Close}, "close"},
  };
  for (const Case& c : cases) {
    // Each case attaches a host that holds its ad open, so nothing is reported until the test
    // fires an event.
    LocalAdHost& ads = Attach(LocalAdHost::Outcome::Held);
    std::string got;
    ASSERT_TRUE(AdsOstrid::isHadRewarded());
    AdsOstrid::ShowRewardedVideo([&] { got += "reward "; }, [&] { got += "close"; });
    for (Event e : c.events) {
      ads.Fire(0, e);
      // Waiting after each event keeps their order fixed. The text is read only after a frame has
      // run.
      ads.WaitIdle();
    }
    h->Step();
    EXPECT_EQ(got, c.expected);
  }
  LocalAdHost& ads = Attach(LocalAdHost::Outcome::NoFill);
  std::string got;
  AdsOstrid::ShowRewardedVideo([&] { got += "reward "; }, [&] { got += "close"; });
  // No frame runs between the call and this check, so the close callback must come from within the
  // call itself.
  EXPECT_EQ(got, "close") << "nothing ready: closed at once";
  EXPECT_EQ(ads.ShowCount(), 0u);
}

}  // namespace
}  // namespace ze::test
