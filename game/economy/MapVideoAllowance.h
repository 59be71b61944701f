#pragma once
// The daily allowance of rewarded videos on the world map (the watch-a-video gem, the free
// coins and gems, the gift popups' "one more"). One owner for its keys: the count of today
// ("numberWatchAdsOnMapInDay", dated by "day_wacth_ads"), the used-up lock of a day
// ("dayWatchAdsOnMapInDay") and the wait until midnight the map's top bar shows. Dates are
// whole yyyymmdd dates; state only resets on a later date, so a clock set back keeps what
// was used. Main thread only.
#include <string>

namespace ze {

struct MapVideoAllowance {
  static constexpr const char* kCount = "numberWatchAdsOnMapInDay";
  static constexpr const char* kCountDay = "day_wacth_ads";
  static constexpr const char* kLockDay = "dayWatchAdsOnMapInDay";
  static constexpr const char* kWaitOn = "show ads VideoEarn1Gem";
  static constexpr const char* kWaitStart = "startVideoEarn1Gem";
  static constexpr const char* kWaitEnd = "reactivatestartVideoEarn1Gem";

  // Videos granted today (after a reset of an earlier day's state).
  static int Used();
  // True when another map video may be offered today.
  static bool Allowed();
  // Drops the state of an earlier date, and the lock once its wait is over.
  static void Refresh();
  // The one credit bookkeeping of a granted map video: the count, its date and the
  // achievement; reaching the allowance locks the day.
  static void Grant();
  // Locks the map videos for `minutes` (the wait until midnight).
  static void Lock(float minutes);
  // Minutes left until local midnight (1 in test mode).
  static int MinutesToMidnight();
  // Seconds left of the lock's wait, within [0, its length]; 0 with no lock.
  static double WaitLeft();
  // The refusal of a used-up day: lock until midnight and the "no more videos" popup.
  static void Refuse();
};

}  // namespace ze
