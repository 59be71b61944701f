/*
 * Derives the game's time from a wall-clock reading plus the frame clock's progress, and guards it
 * with the latest moment stored under kLatestKey. NowPoint is the centre: it opens a session when
 * needed, computes the time and moves the stored moment forward. Today calls it first for the sake
 * of that write. The Set and Get helpers translate between dates and preference text, and a moment
 * that cannot be read falls back to NowPoint.
 */
#include "game/flow/FlowDates.h"

#include <algorithm>
#include <cmath>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/Log.h"
#include "engine/time/Time.h"

namespace ze {

namespace {

using Ms = std::chrono::milliseconds;

struct Session {
  bool started = false;
  FlowDates::TimePoint base;  // the game clock when the session began
  double baseRealtime = 0;    // the frame clock then
};

Session& S() {
  static Session s;
  return s;
}

// DateTime's own millisecond count at the start of 1970; adding or subtracting it converts between
// that count and the one time points use.
int64_t UnixEpochMs() {
  static const int64_t ms = DateTime{1970, 1, 1, 0, 0, 0, 0}.TotalMilliseconds();
  return ms;
}

}  // namespace

std::string FlowDates::UtcText(TimePoint moment) {
  const int64_t ms = std::chrono::floor<Ms>(moment.time_since_epoch()).count();
  return DateTime::FromTotalMilliseconds(ms + UnixEpochMs()).ToRoundTripText() + "Z";
}

std::optional<FlowDates::TimePoint> FlowDates::ParseMomentText(std::string_view text) {
  // The trailing Z alone tells UTC text from the local form.
  const bool utc = !text.empty() && text.back() == 'Z';
  if (utc) text.remove_suffix(1);
  auto d = DateTime::ParseRoundTripText(text);
  if (!d) return std::nullopt;
  // A time point counts nanoseconds: years past its range (about 1678..2261) stop at its ends.
  const int64_t lo = std::chrono::floor<Ms>(TimePoint::min().time_since_epoch()).count() + 86400000;
  // Both limits stay a day (86400000 ms) inside the range, so the cast to nanoseconds cannot
  // overflow.
  const int64_t hi = std::chrono::floor<Ms>(TimePoint::max().time_since_epoch()).count() - 86400000;
  const auto point = [](int64_t ms) { return TimePoint(std::chrono::duration_cast<TimePoint::duration>(Ms(ms))); };
  if (!utc) {
    // An older save, written in local time.
    if (d->year <= 1678) return point(lo);
    if (d->year >= 2261) return point(hi);
    return d->ToTimePoint();
  }
  return point(std::clamp(d->TotalMilliseconds() - UnixEpochMs(), lo, hi));
}

FlowDates::TimePoint FlowDates::NowPoint() {
  Session& s = S();
  const double real = Time::realtimeSinceStartup;
  // Until a new session starts or the frame clock goes back, the wall clock is not consulted here.
  // With base 12:00:00 taken at 10 s, a reading at 70 s gives 12:01:00 whatever the device clock
  // says.
  if (!s.started || real < s.baseRealtime) {
    TimePoint wall = WallClock::Now();
    if (auto latest = ParseMomentText(PlayerPrefs::GetString(kLatestKey)); latest && *latest > wall) {
      Log::Info("the clock reads earlier than a moment already seen; counting from that moment");
      wall = *latest;
    }
    s = {true, wall, real};
  }
  const TimePoint now =
      s.base + std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(real - s.baseRealtime));
  // Whole seconds are enough to keep, and spare a write per reading.
  const std::string text = UtcText(std::chrono::floor<std::chrono::seconds>(now));
  // Comparing the texts compares the times, because UtcText writes fixed-width fields from the
  // year down.
  if (PlayerPrefs::GetString(kLatestKey) < text || !PlayerPrefs::HasKey(kLatestKey))
    PlayerPrefs::SetString(kLatestKey, text);
  return now;
}

// Leaves the old base and the saved moment alone; clearing the flag is enough to make NowPoint
// read the wall clock again.
void FlowDates::StartSession() { S().started = false; }

void FlowDates::ResetSession() { S() = {}; }

int FlowDates::Today() {
  // The wall clock's date, never one before the latest moment seen.
  NowPoint();  // keeps the latest moment up to date
  TimePoint t = WallClock::Now();
  if (auto latest = ParseMomentText(PlayerPrefs::GetString(kLatestKey)); latest && *latest > t) t = *latest;
  return StampOf(DateTime::FromTimePoint(t));
}

double FlowDates::ClampWait(double secondsLeft, double length) {
  // Rejects NaN, which would pass through the clamp, and a negative length, which would reverse
  // the clamp's bounds. With a length of 7200, 9000 gives 7200 and -5 gives 0.
  if (!std::isfinite(secondsLeft) || !std::isfinite(length) || length <= 0) return 0;
  return std::clamp(secondsLeft, 0.0, length);
}

void FlowDates::SetOADate(std::string_view key, double oaDate) {
  PlayerPrefs::SetString(key, DateTime::OADateToText(oaDate));
}

double FlowDates::GetOADate(std::string_view key) { return DateTime::ParseOADateText(PlayerPrefs::GetString(key)); }

void FlowDates::SetMoment(std::string_view key, const DateTime& moment) {
  PlayerPrefs::SetString(key, moment.ToRoundTripText());
}

void FlowDates::SetMomentPoint(std::string_view key, TimePoint moment) { PlayerPrefs::SetString(key, UtcText(moment)); }

FlowDates::TimePoint FlowDates::GetMomentPoint(std::string_view key) {
  if (auto t = ParseMomentText(PlayerPrefs::GetString(key))) return *t;
  return NowPoint();
}

}  // namespace ze
