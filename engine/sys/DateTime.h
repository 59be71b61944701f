#pragma once
// A local broken-down time with millisecond precision, and the two text forms the game
// stores in preferences: OLE Automation date numbers and a round-trip date-time text.
// Arithmetic (AddSeconds, SecondsUntil, OADates) works on the wall-clock fields as written,
// ignoring daylight-saving jumps, so the same fields always give the same numbers.
// Valid years are 1..9999; conversions clamp to that range.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sys/WallClock.h"

namespace ze {

struct DateTime {
  using Clock = WallClock::Clock;

  // Defaults to 1899-12-30 00:00:00.000, the OLE Automation date 0.
  int year = 1899;
  int month = 12;  // 1..12
  int day = 30;    // 1..31
  int hour = 0;    // 0..23
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  // WallClock::Now() in local time.
  static DateTime Now();
  // tp in the process's local time zone (TZ), milliseconds truncated toward the past.
  static DateTime FromTimePoint(Clock::time_point tp);
  // Back to a time point through the local zone; a time that falls in a daylight-saving
  // gap is moved the way mktime moves it.
  Clock::time_point ToTimePoint() const;

  // Days since 1899-12-30 00:00, the fraction being the time of day. Before that date the
  // whole part counts days back while the fraction still counts forward, as the format has it
  // (1899-12-29 06:00 is -1.25).
  double ToOADate() const;
  // Inverse of ToOADate, rounded to the nearest millisecond. NaN reads as 0; values beyond
  // years 1..9999 clamp to the nearest end.
  static DateTime FromOADate(double oaDate);

  // "YYYY-MM-DDTHH:MM:SS.mmm": locale-independent, and parses back to equal fields.
  std::string ToRoundTripText() const;
  // Accepts exactly that form (the ".mmm" part may be left out); nullopt on anything else,
  // including out-of-range fields such as February 30.
  static std::optional<DateTime> ParseRoundTripText(std::string_view text);

  // Shortest decimal text that parses back to the very same double ("46021.5", "0").
  static std::string OADateToText(double oaDate);
  // Decimal text to a number; surrounding spaces and a leading '+' are allowed. Empty text,
  // garbage, trailing junk, NaN and infinities read as 0 (TryParse gives nullopt).
  static double ParseOADateText(std::string_view text);
  static std::optional<double> TryParseOADateText(std::string_view text);

  // Same calendar day: year, month and day all equal.
  bool SameDate(const DateTime& other) const;
  // Sunday 0 .. Saturday 6.
  int DayOfWeek() const;
  // Wall-clock arithmetic, rounded to the nearest millisecond.
  DateTime AddSeconds(double seconds) const;
  // other - *this in seconds (negative when other is earlier).
  double SecondsUntil(const DateTime& other) const;

  // Milliseconds since 0001-01-01 00:00 on the wall-clock fields; a total order.
  int64_t TotalMilliseconds() const;
  static DateTime FromTotalMilliseconds(int64_t ms);

  bool operator==(const DateTime&) const = default;
  auto operator<=>(const DateTime&) const = default;
};

}  // namespace ze
