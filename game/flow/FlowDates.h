#pragma once
// The clock and the date forms the level flow keeps in preferences.
//
// The clock that game rules count time by cannot be gamed by moving the device clock:
// inside a session it runs on the monotonic frame clock from the wall time the session
// began with; across sessions the latest moment ever seen is kept, and a wall clock that
// reads earlier counts no time and moves no saved moment back. A session begins at the
// first reading and again when the app returns from the background.
//
// Moments that time is counted from are stored as UTC text ("YYYY-MM-DDTHH:MM:SS.mmmZ"),
// so a time-zone or daylight-saving change moves nothing; older saves in the local form
// ("YYYY-MM-DDTHH:MM:SS.mmm") still read. Calendar stamps keep the local form, and OLE
// automation dates round-trip number text. Per-day state compares the whole date (a
// yyyymmdd number) of the wall clock, never a date before the latest moment seen: a new day
// starts only when today is later than the stored day.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sys/DateTime.h"

namespace ze {

struct FlowDates {
  using TimePoint = WallClock::Clock::time_point;

  // The game clock now (see above), as a time point and as local fields.
  static TimePoint NowPoint();
  static DateTime Now() { return DateTime::FromTimePoint(NowPoint()); }
  // Begins a session: the next reading takes the wall clock again (never earlier than the
  // latest moment seen).
  static void StartSession();
  // Forgets the session in memory, as at program start (tests).
  static void ResetSession();

  // Today's whole date as yyyymmdd (see above).
  static int Today();
  static int StampOf(const DateTime& d) { return d.year * 10000 + d.month * 100 + d.day; }
  // Whether today is a later day than the stored one (0: none stored).
  static bool IsNewDay(int storedDay) { return Today() > storedDay; }
  // A remaining wait held to between zero and its length; garbage reads as zero.
  static double ClampWait(double secondsLeft, double length);

  // Round-trip number text of an OLE automation date, and back (missing or bad: 0).
  static void SetOADate(std::string_view key, double oaDate);
  static double GetOADate(std::string_view key);
  // A calendar moment in the local form; a moment as UTC text; and back from either form. A
  // key that is missing or does not parse reads as now.
  static void SetMoment(std::string_view key, const DateTime& moment);
  static void SetMomentPoint(std::string_view key, TimePoint moment);
  static DateTime GetMoment(std::string_view key) { return DateTime::FromTimePoint(GetMomentPoint(key)); }
  static TimePoint GetMomentPoint(std::string_view key);
  // The UTC text of a moment, and the moment of a UTC or older local text.
  static std::string UtcText(TimePoint moment);
  static std::optional<TimePoint> ParseMomentText(std::string_view text);

  // The preference that keeps the latest moment ever seen.
  static constexpr const char* kLatestKey = "LatestMomentSeen";
};

}  // namespace ze
