/*
 * Checks the replaceable wall clock and the calendar type that reads it. The clock tests freeze
 * time at a known UTC instant, pick a zone through TZ and read the local time as a day number or
 * as text. The fixed clock and TZ are shared by the whole process, which is why WallClockZone
 * restores both. The DateTime tests work from given text and numbers and need neither.
 */
#include "engine/sys/WallClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/sys/DateTime.h"

namespace ze {
namespace {

using namespace std::chrono;

// 2026-01-01 12:00:00 UTC.
const WallClock::Clock::time_point kNoonUtc{seconds(1767268800)};

// Runs a test in a chosen time zone and puts back the clock and zone afterwards.
class WallClockZone : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
  }
  void TearDown() override {
    WallClock::UseSystem();
    if (savedTz_)
      ::setenv("TZ", savedTz_->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }
  // Some C library time conversions do not reread TZ by themselves, so tzset has to follow each
  // change.
  static void Zone(const char* tz) {
    ::setenv("TZ", tz, 1);
    ::tzset();
  }
  std::optional<std::string> savedTz_;
};

TEST_F(WallClockZone, FixedClockHoldsAndMovesOnlyWhenTold) {
  WallClock::SetFixed(kNoonUtc);
  EXPECT_TRUE(WallClock::IsFixed());
  EXPECT_EQ(WallClock::Now(), kNoonUtc);
  EXPECT_EQ(WallClock::Now(), kNoonUtc);  // no drift between reads

  WallClock::Advance(hours(25));
  WallClock::Advance(-minutes(30));
  EXPECT_EQ(WallClock::Now(), kNoonUtc + hours(25) - minutes(30));

  WallClock::UseSystem();
  EXPECT_FALSE(WallClock::IsFixed());
  WallClock::Advance(hours(1000));  // ignored on system time
  const auto sys = WallClock::Clock::now();
  // Two reads of a running clock differ slightly, so 5 seconds are allowed. An Advance that took
  // effect would be off by 1000 hours.
  EXPECT_LT(abs(WallClock::Now() - sys), seconds(5));
}

TEST_F(WallClockZone, OADateIsLocalTime) {
  WallClock::SetFixed(kNoonUtc + milliseconds(250));
  Zone("UTC");
  // OA dates count days from 1899-12-30. Noon on 2026-01-01 is 46023.5, and 250 ms add 0.25 /
  // 86400 of a day.
  EXPECT_DOUBLE_EQ(WallClock::NowOADate(), 46023.5 + 0.25 / 86400);
  // POSIX zone text counts west as positive, hence the minus sign for a zone in the east.
  Zone("XYZ-2");  // two hours east of UTC
  EXPECT_DOUBLE_EQ(WallClock::NowOADate(), 46023.5 + (2 * 3600 + 0.25) / 86400);
  const DateTime local = DateTime::Now();
  EXPECT_EQ(local.ToRoundTripText(), "2026-01-01T14:00:00.250");
  // Going back must undo the zone offset: 14:00 local becomes 12:00 UTC again, milliseconds
  // included.
  EXPECT_EQ(local.ToTimePoint(), WallClock::Now());
}

// For -1.25 the whole part goes back one day to 1899-12-29 and the quarter day then runs forward
// to 06:00. Plain addition would give 18:00 on 1899-12-28.
TEST(DateTime, OADateRoundTripsIncludingBeforeItsEpoch) {
  struct Case {
    const char* text;
    double oa;
  } cases[] = {
      {"1899-12-30T00:00:00.000", 0.0},
      {"1899-12-31T18:00:00.000", 1.75},
      {"1899-12-29T06:00:00.000", -1.25},  // whole part back, fraction forward
      {"1899-12-29T00:00:00.000", -1.0},
      {"1900-01-01T00:00:00.000", 2.0},
      {"2026-01-01T12:00:00.000", 46023.5},
      {"2024-02-29T06:00:00.000", 45351.25},
  };
  for (const auto& c : cases) {
    const auto t = DateTime::ParseRoundTripText(c.text);
    // Must be an ASSERT, since t is dereferenced below and an empty optional may not be.
    ASSERT_TRUE(t) << c.text;
    EXPECT_DOUBLE_EQ(t->ToOADate(), c.oa) << c.text;
    EXPECT_EQ(DateTime::FromOADate(c.oa).ToRoundTripText(), c.text);
  }
  EXPECT_EQ(DateTime::FromOADate(1e12).year, 9999);  // clamps instead of overflowing
  EXPECT_EQ(DateTime::FromOADate(-1e12).year, 1);
  // NaN compares false with any bound, so a range check alone could let it through. The result has
  // to be a default DateTime.
  EXPECT_EQ(DateTime::FromOADate(std::nan("")), DateTime{});
}

TEST(DateTime, TextFormsRejectAnythingButTheirExactShape) {
  EXPECT_TRUE(DateTime::ParseRoundTripText("2025-03-04T05:06:07"));
  // Impossible dates are refused, not rolled over into the next month. Milliseconds may be left
  // out, but a single digit after the point is not accepted.
  for (const char* bad : {"2025-02-30T00:00:00", "2025-13-01T00:00:00", "2025-01-01 00:00:00",
                          "2025-01-01T24:00:00", "2025-01-01T00:00:00.5", "", "garbage"})
    EXPECT_FALSE(DateTime::ParseRoundTripText(bad)) << bad;

  struct Case {
    const char* text;
    std::optional<double> want;
  } numbers[] = {{"46021.5", 46021.5}, {" +3 ", 3.0}, {"-0.25", -0.25}, {"", std::nullopt},
                 {"1.5x", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt}};
  for (const auto& c : numbers) EXPECT_EQ(DateTime::TryParseOADateText(c.text), c.want) << c.text;
  // This form turns failure into 0.0, which looks the same as a real zero date. Use the Try form
  // where the difference matters.
  EXPECT_EQ(DateTime::ParseOADateText("junk"), 0.0);
  // Compared exactly: the text must carry enough digits to bring back the identical double, even
  // for 0.1, which has no exact binary form.
  for (double v : {46021.123456789, 0.1, -1.25})
    EXPECT_EQ(DateTime::ParseOADateText(DateTime::OADateToText(v)), v);
}

TEST(DateTime, ArithmeticCrossesMonthsAndLeapDays) {
  const DateTime t = *DateTime::ParseRoundTripText("2024-02-28T23:30:00");
  const DateTime later = t.AddSeconds(3600);
  EXPECT_EQ(later.ToRoundTripText(), "2024-02-29T00:30:00.000");
  EXPECT_FALSE(later.SameDate(t));
  EXPECT_DOUBLE_EQ(t.SecondsUntil(later), 3600.0);
  EXPECT_DOUBLE_EQ(later.SecondsUntil(t), -3600.0);
  // Two days on from 28 February pass the leap day and reach 1 March. In a common year the result
  // would be 2 March.
  EXPECT_EQ(t.AddSeconds(86400 * 2).ToRoundTripText(), "2024-03-01T23:30:00.000");
  EXPECT_LT(t, later);
  // Days are numbered from Sunday as 0, so Wednesday is 3 and the Thursday below is 4.
  EXPECT_EQ(t.DayOfWeek(), 3);  // a Wednesday
  EXPECT_EQ(DateTime::ParseRoundTripText("1970-01-01T00:00:00")->DayOfWeek(), 4);
}

}  // namespace
}  // namespace ze
