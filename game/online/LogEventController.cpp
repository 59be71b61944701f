/*
 * Passes events on through SendEvent, which first adds them to a bounded record in static storage
 * and then writes a test line or hands them to the bridge. Milestones are worked out from counters
 * and marks, most of them in PlayerPrefs, and sent by the same route, so they land in the record
 * too. The senders are static and need no live component.
 */
#include "game/online/LogEventController.h"

#include <charconv>
#include <cstdint>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/DateTime.h"
#include "engine/sys/Log.h"
#include "game/online/AdsController.h"
#include "game/online/AdsUlvane.h"
#include "game/online/KeepOne.h"

namespace ze {

namespace {

// The record keeps at most kKept events; past that its older half goes.
constexpr size_t kKept = 1000;

std::vector<std::pair<std::string, std::string>>& Store() {
  static std::vector<std::pair<std::string, std::string>> s;
  return s;
}

// The test mode's log line, put together in the same room each time.
std::string& TestLine() {
  static std::string line;
  return line;
}

// The install moment's form: 100-nanosecond ticks since 1 January of year 1, local time.
constexpr int64_t kTicksPerMs = 10000;
constexpr int64_t kTicksPerDay = 864000000000;

bool IsOneOf(int n, std::initializer_list<int> list) {
  for (int v : list)
    if (v == n) return true;
  return false;
}

}  // namespace

void LogEventController::SendEvent(const std::string& name, const std::string& value) {
  // A bounded record of the run's events.
  auto& s = Store();
  // At 1000 events the oldest 500 go in one move, so the cost of shifting falls on one event in
  // 500 rather than on each.
  if (s.size() >= kKept) s.erase(s.begin(), s.begin() + kKept / 2);
  s.emplace_back(name, value);
  // The record above is kept in test mode as well; only the bridge is left out.
  if (AdsController::TestOn()) return Log::Info(TestLine().assign("Ads: [LOG-TEST] ").append(name).append(value));
  Log::Info("Ads: [LOG] Ulvane");
  AdsUlvane::LogEvent(name, value);
}

void LogEventController::PrepareRecord() {
  Store().reserve(kKept);
  TestLine().reserve(128);
}

const std::vector<std::pair<std::string, std::string>>& LogEventController::Sent() { return Store(); }
// Leaves the room made by PrepareRecord in place.
void LogEventController::ClearSent() { Store().clear(); }

void LogEventController::Awake() { KeepOne(this, Instance); }

void LogEventController::Start() {
  typeUser = PlayerPrefs::GetInt("TYPE_USER", 0);
  countTypeUser = PlayerPrefs::GetInt("COUNT_TYPE_USER", 0);
  LogInstallDays();
}

void LogEventController::LogInstallDays() {
  const int64_t now = DateTime::Now().TotalMilliseconds() * kTicksPerMs;
  if (!PlayerPrefs::HasKey("INSTALLDATE")) {
    PlayerPrefs::SetString("INSTALLDATE", std::to_string(now));
    return;
  }
  const std::string stored = PlayerPrefs::GetString("INSTALLDATE");
  int64_t installed = 0;
  auto r = std::from_chars(stored.data(), stored.data() + stored.size(), installed);
  // The whole stored text must be a number: "123x" or an empty text stops here, and no day mark is
  // set.
  if (r.ec != std::errc() || r.ptr != stored.data() + stored.size() || stored.empty()) {
    Log::Warning("INSTALLDATE is not a number; install days not checked");
    return;
  }
  const int64_t days = (now - installed) / kTicksPerDay;
  for (int threshold : {7, 14, 21, 28}) {
    // After 15 days, 7 and 14 are sent if their marks are missing, and 21 ends the loop.
    if (days < threshold) return;
    const std::string key = "DAY_" + std::to_string(threshold);
    if (PlayerPrefs::HasKey(key)) continue;
    SendEvent("Install " + std::to_string(threshold) + " days", "");
    // The mark is stored in the preferences, which is what lets each message go once across runs.
    PlayerPrefs::SetInt(key, 1);
  }
}

void LogEventController::LogEventPlayGame() {
  // This count lasts across runs, while gamesThisSession starts at 0 with the program.
  const int total = PlayerPrefs::GetInt("Total_played_game_", 0) + 1;
  PlayerPrefs::SetInt("Total_played_game_", total);
  if (IsOneOf(total, {25, 50, 75, 100, 150, 200, 300, 500, 750, 1000}))
    SendEvent("Total_played_game_" + std::to_string(total), "");
  ++gamesThisSession;
  if (IsOneOf(gamesThisSession, {3, 6, 9, 12, 15, 20}))
    SendEvent("Played_game_per_one_" + std::to_string(gamesThisSession), "");
}

}  // namespace ze
