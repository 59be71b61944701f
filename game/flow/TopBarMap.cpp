#include "game/flow/TopBarMap.h"

#include <charconv>
#include <ctime>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/WallClock.h"

namespace ze {

namespace {
std::string DateText(double oa) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, oa);
  return std::string(buf, r.ptr);
}
}  // namespace

void TopBarMap::saveTimeAdsOnMap(float minutes) {
  double now = WallClock::NowOADate();
  PlayerPrefs::SetString("startVideoEarn1Gem", DateText(now));
  PlayerPrefs::SetString("reactivatestartVideoEarn1Gem", DateText(now + minutes / 1440.0));
  PlayerPrefs::SetInt("show ads VideoEarn1Gem", 1);
  std::time_t t = WallClock::Clock::to_time_t(WallClock::Now());
  std::tm local{};
  localtime_r(&t, &local);
  PlayerPrefs::SetInt("dayWatchAdsOnMapInDay", local.tm_mday);
  PlayerPrefs::DeleteKey("day_wacth_ads");
  PlayerPrefs::DeleteKey("numberWatchAdsOnMapInDay");
}

}  // namespace ze
