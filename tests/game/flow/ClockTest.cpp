// The game clock against a device clock moved by the player: forward and back, across
// sessions, time zones and daylight saving, to the far future and the far past.
#include <cstdlib>
#include <ctime>
#include <optional>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/WallClock.h"
#include "game/core/GameData.h"
#include "game/flow/FlowDates.h"
#include "game/flow/TimerHeart.h"
#include "game/flow/TopBarMap.h"
#include "tests/game/flow/FlowFixture.h"

namespace ze::test {
namespace {

using Clock = WallClock::Clock;
constexpr double kWait = 1800;
constexpr double kMin = 60, kHour = 3600, kDay = 86400;
// 2026-03-29 00:50 UTC: ten minutes before the clocks in Berlin jump from 02:00 to 03:00.
const Clock::time_point kT0 = Clock::from_time_t(1774745400);

// The process's time zone for the length of a case.
class Zone {
 public:
  Zone() {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
  }
  ~Zone() {
    if (saved_)
      ::setenv("TZ", saved_->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }
  static void Set(const char* tz) {
    ::setenv("TZ", tz, 1);
    ::tzset();
  }

 private:
  std::optional<std::string> saved_;
};

// One start of the game: the device clock reads `offset` from the true moment kT0, in `zone`.
struct Session {
  double offset;
  const char* zone = "UTC";
};

class GameClock : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    Boot("");
    PlayerPrefs::SetInt("BoostShopHeart", 1);
  }
  // Starts the game at a session's clock, as after a restart.
  static void Begin(const Session& s) {
    Zone::Set(s.zone);
    WallClock::SetFixed(kT0 + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s.offset)));
    FlowDates::StartSession();
  }
  // A fresh data folder's state, first started at the true time.
  void Fresh(const char* zone) {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("BoostShopHeart", 1);
    ResetFlowState();
    Begin({0, zone});
  }
};

TEST_F(GameClock, HeartsCountOnlyTheTimeThatReallyPassed) {
  struct Case {
    const char* what;
    std::vector<Session> later;  // the sessions after the first one, in order
    int hearts;                  // after the last one
    double left;                 // countdown then
  };
  const Case cases[] = {
      {"forward ten minutes", {{10 * kMin}}, 3, kWait - 10 * kMin},
      {"forward an hour", {{kHour}}, 5, 0},
      {"forward a day", {{kDay}}, 5, 0},
      {"back ten minutes", {{-10 * kMin}}, 3, kWait},
      {"back an hour", {{-kHour}}, 3, kWait},
      {"back a day", {{-kDay}}, 3, kWait},
      {"back a day, then the true time ten minutes on", {{-kDay}, {10 * kMin}}, 3, kWait - 10 * kMin},
      {"back a year, then the true time forty minutes on", {{-365 * kDay}, {40 * kMin}}, 4, kWait - 10 * kMin},
      {"into another time zone", {{10 * kMin, "Asia/Tokyo"}}, 3, kWait - 10 * kMin},
      {"across the daylight-saving jump", {{20 * kMin, "Europe/Berlin"}}, 3, kWait - 20 * kMin},
      {"the far past", {{-120 * 365 * kDay}}, 3, kWait},
      {"the far future, then the true time", {{200 * 365 * kDay}, {10 * kMin}}, 5, 0},
  };
  Zone zone;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const char* firstZone = c.later.front().zone == std::string("Europe/Berlin") ? "Europe/Berlin" : "UTC";
    Fresh(firstZone);
    PlayerPrefs::SetInt("PlayerHeart", 5);
    TimerHeart::Sub_1Heart();
    TimerHeart::Sub_1Heart();  // two hearts gone at the true time, the clock saved
    TimerHeart::SaveClock();
    for (const Session& s : c.later) {
      ResetFlowState();
      Begin(s);
      TimerHeart::updateState();
      TimerHeart::SaveClock();
    }
    EXPECT_EQ(GameData::GetHearts(), c.hearts);
    EXPECT_NEAR(TimerHeart::timeLeft, c.left, 1.0);
  }
}

TEST_F(GameClock, TheVideoCooldownNeverGrowsPastItsLength) {
  struct Case {
    const char* what;
    double offset;
    double left;
  };
  const Case cases[] = {
      {"forward five minutes", 5 * kMin, 5 * kMin},
      {"forward a day", kDay, 0},
      {"back an hour", -kHour, 10 * kMin},
      {"back a day", -kDay, 10 * kMin},
      {"the far past", -120 * 365 * kDay, 10 * kMin},
      {"the far future", 200 * 365 * kDay, 0},
  };
  Zone zone;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh("UTC");
    GameObject* g = GameObject::Create("TopBarMap", nullptr, true);
    TopBarMap* bar = g->AddComponent<TopBarMap>();
    bar->saveTimeAdsOnMap(10);
    Begin({c.offset});
    bar->Update();
    EXPECT_NEAR(bar->cooldownSecondsLeft, c.left, 1.0);
    GameObject::Destroy(g);
    h->Step();
  }
}

TEST_F(GameClock, ADailyRewardReopensOnlyOnALaterDay) {
  struct Case {
    const char* what;
    std::vector<Session> later;
    bool newDay;
  };
  const Case cases[] = {
      {"an hour on", {{kHour}}, false},
      {"the next day", {{kDay}}, true},
      {"back a day", {{-kDay}}, false},
      {"back a day, then the true time", {{-kDay}, {kHour}}, false},
      {"a zone where it is still yesterday", {{kHour, "America/Los_Angeles"}}, false},
      {"the far past", {{-120 * 365 * kDay}}, false},
      {"the far future", {{200 * 365 * kDay}}, true},
  };
  Zone zone;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh("UTC");
    const int taken = FlowDates::Today();  // the wheel was spun today
    for (const Session& s : c.later) {
      ResetFlowState();
      Begin(s);
    }
    EXPECT_EQ(FlowDates::IsNewDay(taken), c.newDay) << FlowDates::Today();
  }
}

TEST_F(GameClock, MomentsAreStoredInUtcAndOlderLocalSavesStillRead) {
  Zone zone;
  Zone::Set("Asia/Tokyo");
  FlowDates::SetMomentPoint("m", kT0);
  EXPECT_EQ(PlayerPrefs::GetString("m"), "2026-03-29T00:50:00.000Z");
  Zone::Set("Europe/Berlin");
  EXPECT_EQ(FlowDates::GetMomentPoint("m"), kT0);
  PlayerPrefs::SetString("m", "2026-03-29T01:50:00.000");  // written by an older build in Berlin
  EXPECT_EQ(FlowDates::GetMomentPoint("m"), kT0);
}

}  // namespace
}  // namespace ze::test
