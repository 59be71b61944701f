/*
 * Converts calendar fields to and from three other forms: system clock time points, day-number
 * doubles counted from 1899-12-30, and fixed-width text. Arithmetic goes through one count, the
 * milliseconds since 0001-01-01, built on a pair of day-number functions that invert each other.
 * That count ignores time zones; only the time point conversions consult the local zone. Results
 * built from the count are clamped to years 1 to 9999, while text that does not parse gives
 * nullopt.
 */
#include "engine/sys/DateTime.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace ze {
namespace {
constexpr int64_t kMsPerDay = 86'400'000;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years are counted from March, which puts the leap day at the end. For 1970-01-01 that gives y
  // 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 is 719468, so the result is
  // 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Civil {
  int64_t y;
  int m, d;
};

constexpr Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = int(doy - (153 * mp + 2) / 5 + 1);
  const int m = int(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (m <= 2), m, d};
}

constexpr int64_t kEpochDays = DaysFromCivil(1, 1, 1);          // 0001-01-01
constexpr int64_t kOADays = DaysFromCivil(1899, 12, 30) - kEpochDays;
constexpr int64_t kMaxMs = (DaysFromCivil(10000, 1, 1) - kEpochDays) * kMsPerDay - 1;
static_assert(DaysFromCivil(1970, 1, 1) == 0);

// Integer division truncates toward zero, which would round negative values up; this gives -1 for
// -1 / 1000, not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
// m must already be 1 to 12, as it indexes the table.
int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Reads exactly n digits at s[pos].
bool Digits(std::string_view s, size_t pos, size_t n, int& out) {
  if (pos + n > s.size()) return false;
  int v = 0;
  for (size_t i = 0; i < n; ++i) {
    const char c = s[pos + i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  return true;
}
}  // namespace

int64_t DateTime::TotalMilliseconds() const {
  const int64_t days = DaysFromCivil(year, month, day) - kEpochDays;
  return days * kMsPerDay + ((int64_t(hour) * 60 + minute) * 60 + second) * 1000 + millisecond;
}

DateTime DateTime::FromTotalMilliseconds(int64_t ms) {
  // Out-of-range counts stick to the first or last representable millisecond, so callers can add
  // offsets without checking the calendar limits.
  if (ms < 0) ms = 0;
  if (ms > kMaxMs) ms = kMaxMs;
  const int64_t days = ms / kMsPerDay;
  int64_t rest = ms % kMsPerDay;
  const Civil c = CivilFromDays(days + kEpochDays);
  DateTime t;
  t.year = int(c.y);
  t.month = c.m;
  t.day = c.d;
  t.millisecond = int(rest % 1000);
  rest /= 1000;
  t.second = int(rest % 60);
  rest /= 60;
  t.minute = int(rest % 60);
  t.hour = int(rest / 60);
  return t;
}

DateTime DateTime::Now() { return FromTimePoint(WallClock::Now()); }

DateTime DateTime::FromTimePoint(Clock::time_point tp) {
  const int64_t msFloor =
      std::chrono::floor<std::chrono::milliseconds>(tp.time_since_epoch()).count();
  // Flooring keeps the millisecond part within 0 to 999 before 1970 too: -1 ms becomes second -1
  // and millisecond 999.
  const time_t secs = time_t(FloorDiv(msFloor, 1000));
  // localtime_r need not notice a changed TZ on its own.
  ::tzset();
  std::tm tm{};
  if (!localtime_r(&secs, &tm)) return DateTime{};
  DateTime t;
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = tm.tm_sec > 59 ? 59 : tm.tm_sec;  // a leap second stays in its minute
  t.millisecond = int(msFloor - int64_t(secs) * 1000);
  return t;
}

DateTime::Clock::time_point DateTime::ToTimePoint() const {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // Lets mktime work out from the zone rules whether daylight saving applies on that date.
  tm.tm_isdst = -1;
  const time_t secs = std::mktime(&tm);
  return Clock::time_point(std::chrono::duration_cast<Clock::duration>(
      std::chrono::seconds(secs) + std::chrono::milliseconds(millisecond)));
}

double DateTime::ToOADate() const {
  int64_t ms = TotalMilliseconds() - kOADays * kMsPerDay;
  // Before the epoch the fraction still counts forward from midnight.
  if (ms < 0) {
    const int64_t frac = ms % kMsPerDay;
    // The whole part names the day and the fraction's size the time of day. 1899-12-29 06:00 is
    // -18 h from the epoch; subtracting twice the 6 h since midnight gives -30 h, written -1.25.
    if (frac != 0) ms -= (kMsPerDay + frac) * 2;
  }
  return double(ms) / double(kMsPerDay);
}

DateTime DateTime::FromOADate(double oaDate) {
  if (std::isnan(oaDate)) oaDate = 0;
  constexpr double kMinOA = -657435.0, kMaxOA = 2958466.0;
  // Both limits are tested before the cast below, so infinities and huge values never reach the
  // integer conversion.
  if (oaDate <= kMinOA) return FromTotalMilliseconds(0);
  if (oaDate >= kMaxOA) return FromTotalMilliseconds(kMaxMs);
  int64_t ms = int64_t(oaDate * double(kMsPerDay) + (oaDate >= 0 ? 0.5 : -0.5));
  // Undoes the folding in ToOADate: -1.25 is -30 h with a remainder of -6 h, which becomes -18 h.
  // Thus -0.25 and 0.25 both mean 06:00 on 1899-12-30.
  if (ms < 0) ms -= (ms % kMsPerDay) * 2;
  return FromTotalMilliseconds(ms + kOADays * kMsPerDay);
}

std::string DateTime::ToRoundTripText() const {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", year, month, day, hour,
                minute, second, millisecond);
  return buf;
}

std::optional<DateTime> DateTime::ParseRoundTripText(std::string_view s) {
  DateTime t;
  // Only the forms without and with milliseconds are accepted. Checking the length first keeps
  // every fixed index below within the text.
  if (s.size() != 19 && s.size() != 23) return std::nullopt;
  if (!Digits(s, 0, 4, t.year) || s[4] != '-' || !Digits(s, 5, 2, t.month) || s[7] != '-' ||
      !Digits(s, 8, 2, t.day) || s[10] != 'T' || !Digits(s, 11, 2, t.hour) || s[13] != ':' ||
      !Digits(s, 14, 2, t.minute) || s[16] != ':' || !Digits(s, 17, 2, t.second))
    return std::nullopt;
  t.millisecond = 0;
  if (s.size() == 23 && (s[19] != '.' || !Digits(s, 20, 3, t.millisecond))) return std::nullopt;
  // The month range is tested before DaysInMonth is called, and the order of these conditions must
  // keep it so.
  if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 ||
      t.day > DaysInMonth(t.year, t.month) || t.hour > 23 || t.minute > 59 || t.second > 59)
    return std::nullopt;
  return t;
}

std::string DateTime::OADateToText(double oaDate) {
  char buf[64];
  // Writes the shortest text that reads back as the same double, whatever the locale. No
  // terminator is added, so the end comes from r.ptr.
  const auto r = std::to_chars(buf, buf + sizeof buf, oaDate);
  return std::string(buf, r.ptr);
}

std::optional<double> DateTime::TryParseOADateText(std::string_view text) {
  text = Trim(text);
  // from_chars does not accept a leading plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be consumed, so "12.5x" fails; "inf" and "nan" do parse and are turned
  // away by isfinite.
  if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

double DateTime::ParseOADateText(std::string_view text) {
  // Unreadable text and a real "0" look alike here; TryParseOADateText tells them apart.
  return TryParseOADateText(text).value_or(0.0);
}

bool DateTime::SameDate(const DateTime& o) const {
  return year == o.year && month == o.month && day == o.day;
}

int DateTime::DayOfWeek() const {
  // 1970-01-01 was a Thursday (4).
  const int64_t days = DaysFromCivil(year, month, day);
  // Sunday is 0. Adding 7 keeps the sum positive for days before 1970: day -1 gives 10 % 7 = 3, a
  // Wednesday.
  return int(((days % 7) + 7 + 4) % 7);
}

DateTime DateTime::AddSeconds(double seconds) const {
  const double ms = std::round(seconds * 1000.0);
  // True only for NaN, which leaves the time unchanged. The range tests that follow must precede
  // the cast to int64_t.
  if (!(ms == ms)) return *this;
  if (ms > double(kMaxMs)) return FromTotalMilliseconds(kMaxMs);
  if (ms < -double(kMaxMs)) return FromTotalMilliseconds(0);
  return FromTotalMilliseconds(TotalMilliseconds() + int64_t(ms));
}

double DateTime::SecondsUntil(const DateTime& other) const {
  // Negative when other is earlier. The fields are compared as written, so a clock change between
  // the two times is not counted.
  return double(other.TotalMilliseconds() - TotalMilliseconds()) / 1000.0;
}

}  // namespace ze
