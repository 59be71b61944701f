/*
 * Keeps the video count, the day's lock and the wait in PlayerPrefs, and resets them lazily on
 * access rather than by a timer. Used calls Refresh before reading, and Allowed and Grant go
 * through Used, so an earlier day's count is never added to. When Grant reaches NumberWatchAds it
 * calls Lock with the minutes left to midnight.
 */
#include "game/economy/MapVideoAllowance.h"

#include <algorithm>
#include <ctime>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/DateTime.h"
#include "engine/sys/WallClock.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/economy/AchievementControl.h"
#include "game/flow/FlowDates.h"

namespace ze {

namespace {

void ClearAll() {
  for (const char* k : {MapVideoAllowance::kCount, MapVideoAllowance::kCountDay, MapVideoAllowance::kLockDay,
                        MapVideoAllowance::kWaitOn, MapVideoAllowance::kWaitStart, MapVideoAllowance::kWaitEnd})
    PlayerPrefs::DeleteKey(k);
}

}  // namespace

void MapVideoAllowance::Refresh() {
  const int today = FlowDates::Today();
  if (PlayerPrefs::HasKey(kCount) && PlayerPrefs::GetInt(kCountDay, 0) < today) {
    PlayerPrefs::DeleteKey(kCount);
    PlayerPrefs::DeleteKey(kCountDay);
  }
  // A lock from an earlier date takes the count and wait with it, even if the wait has time left.
  if (PlayerPrefs::HasKey(kLockDay) && PlayerPrefs::GetInt(kLockDay, 0) < today) return ClearAll();
  if (!PlayerPrefs::HasKey(kWaitOn) || WaitLeft() > 0) return;
  // The used-up day's wait ends at midnight; a rest between videos only ends itself.
  if (PlayerPrefs::HasKey(kLockDay)) return ClearAll();
  for (const char* k : {kWaitOn, kWaitStart, kWaitEnd}) PlayerPrefs::DeleteKey(k);
}

int MapVideoAllowance::Used() {
  Refresh();
  return PlayerPrefs::GetInt(kCount, 0);
}

// Used must run first: its Refresh may delete the lock key tested on the right.
bool MapVideoAllowance::Allowed() { return Used() < GameSetting::NumberWatchAds && !PlayerPrefs::HasKey(kLockDay); }

void MapVideoAllowance::Grant() {
  const int n = Used() + 1;
  PlayerPrefs::SetInt(kCount, n);
  PlayerPrefs::SetInt(kCountDay, FlowDates::Today());
  AchievementControl::CountVideoWatched();
  if (n >= GameSetting::NumberWatchAds) Lock(float(MinutesToMidnight()));
}

void MapVideoAllowance::Lock(float minutes) {
  const DateTime now = FlowDates::Now();
  FlowDates::SetOADate(kWaitStart, now.ToOADate());
  // Stored dates count in days, hence the seconds here and the factor 86400 in WaitLeft.
  FlowDates::SetOADate(kWaitEnd, now.AddSeconds(double(minutes) * 60).ToOADate());
  PlayerPrefs::SetInt(kWaitOn, 1);
  PlayerPrefs::SetInt(kLockDay, FlowDates::Today());
}

int MapVideoAllowance::MinutesToMidnight() {
  if (GameData::TestModeOn()) return 1;
  std::time_t t = WallClock::Clock::to_time_t(WallClock::Now());
  std::tm local{};
  localtime_r(&t, &local);
  // Ranges from 1440 at 00:00 down to 1 at 23:59. Seconds are ignored, so the wait can end up to a
  // minute after midnight.
  return 1440 - local.tm_hour * 60 - local.tm_min;
}

double MapVideoAllowance::WaitLeft() {
  if (!PlayerPrefs::HasKey(kWaitOn)) return 0;
  const double start = FlowDates::GetOADate(kWaitStart), end = FlowDates::GetOADate(kWaitEnd);
  const double length = std::max(0.0, (end - start) * 86400.0);
  const double left = (end - FlowDates::Now().ToOADate()) * 86400.0;
  // A clock set back never stretches the wait beyond its length.
  return std::clamp(left, 0.0, length);
}

void MapVideoAllowance::Refuse() {
  GameSetting::SavetimeShowAds();
  GameSetting::NoAdsShow();
}

}  // namespace ze
