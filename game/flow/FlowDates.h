#pragma once
// The date forms the level flow keeps in preferences. Moments are OLE automation dates
// in round-trip number text, or one locale-independent date-time text
// ("YYYY-MM-DDTHH:MM:SS.mmm", local time) where a moment has no fixed form; a text that
// does not parse counts as now. Per-day state compares the whole date (a yyyymmdd
// number), so the same day of another month is another day.
#include <string>
#include <string_view>

#include "engine/sys/DateTime.h"

namespace ze {

struct FlowDates {
  // Today's whole date as yyyymmdd.
  static int Today();
  static int StampOf(const DateTime& d) { return d.year * 10000 + d.month * 100 + d.day; }
  // Round-trip number text of an OLE automation date, and back (missing or bad: 0).
  static void SetOADate(std::string_view key, double oaDate);
  static double GetOADate(std::string_view key);
  // The date-time text of a moment, and back; a key that is missing or does not parse
  // reads as now.
  static void SetMoment(std::string_view key, const DateTime& moment);
  static DateTime GetMoment(std::string_view key);
};

}  // namespace ze
