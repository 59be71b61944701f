// The daily allowance of map videos: used up by the day's videos, back on a later date
// (next day, month or year), kept when the clock is set back.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/DateTime.h"
#include "engine/sys/WallClock.h"
#include "game/core/GameSetting.h"
#include "game/economy/MapVideoAllowance.h"
#include "game/flow/FlowDates.h"
#include "support/Harness.h"

namespace ze::test {
namespace {

using A = MapVideoAllowance;

std::chrono::system_clock::time_point Local(int y, int mo, int d, int h) {
  std::tm t{};
  t.tm_year = y - 1900;
  t.tm_mon = mo - 1;
  t.tm_mday = d;
  t.tm_hour = h;
  t.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

// Time spent away from the game: the next reading of the game clock takes the wall clock.
void Move(double seconds) {
  WallClock::Advance(std::chrono::duration_cast<WallClock::Clock::duration>(std::chrono::duration<double>(seconds)));
  FlowDates::StartSession();
}

struct DayCase {
  const char* what;
  int y, mo, d, h;
  double later;  // seconds after the day was used up
  bool allowed;
};

TEST(MapVideoAllowance, UsedUpForTheDayAndBackOnlyOnALaterDate) {
  const DayCase cases[] = {
      {"two hours later", 2026, 3, 2, 10, 2 * 3600, false},
      {"next morning", 2026, 3, 2, 10, 22 * 3600, true},
      {"into the next month", 2026, 1, 31, 23, 2 * 3600, true},
      {"into the next year", 2026, 12, 31, 23, 2 * 3600, true},
      {"same day of the next month", 2026, 3, 2, 10, 31 * 86400.0, true},
      {"clock set back a day", 2026, 3, 2, 10, -86400, false},
  };
  for (const DayCase& c : cases) {
    Harness::Options o;
    o.clock = Local(c.y, c.mo, c.d, c.h);
    Harness h(o);
    GameSetting::NumberWatchAds = 3;
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(A::Allowed()) << c.what << " video " << i;
      A::Grant();
    }
    EXPECT_FALSE(A::Allowed()) << c.what;
    EXPECT_EQ(A::Used(), 3) << c.what;
    const double waitLength = A::WaitLeft();
    EXPECT_GT(waitLength, 0) << c.what;
    Move(c.later);
    EXPECT_EQ(A::Allowed(), c.allowed) << c.what;
    EXPECT_LE(A::WaitLeft(), waitLength) << c.what << ": never longer than its own length";
    if (c.allowed) {
      EXPECT_EQ(A::Used(), 0) << c.what;
    }
  }
}

TEST(MapVideoAllowance, TheAllowanceIsTheSettingAndAShortRestKeepsTheCount) {
  Harness h;
  GameSetting::NumberWatchAds = 5;
  for (int i = 0; i < 4; ++i) A::Grant();
  EXPECT_TRUE(A::Allowed()) << "five a day, not three";
  // A rest between two videos ends by itself and leaves today's count alone.
  A::Grant();
  EXPECT_FALSE(A::Allowed());
  PlayerPrefs::DeleteKey(A::kLockDay);
  PlayerPrefs::DeleteKey(A::kWaitOn);
  PlayerPrefs::SetInt(A::kCount, 2);
  PlayerPrefs::SetInt(A::kWaitOn, 1);
  const DateTime now = DateTime::Now();
  FlowDates::SetOADate(A::kWaitStart, now.ToOADate());
  FlowDates::SetOADate(A::kWaitEnd, now.AddSeconds(60).ToOADate());
  EXPECT_NEAR(A::WaitLeft(), 60, 0.01);
  Move(120);
  A::Refresh();
  EXPECT_FALSE(PlayerPrefs::HasKey(A::kWaitOn));
  EXPECT_EQ(A::Used(), 2);
  GameSetting::NumberWatchAds = 3;
}

}  // namespace
}  // namespace ze::test
