#include "game/online/AdsController.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/Log.h"

namespace ze {

// No advertisement host is attached yet: every request is counted and only logged.
void AdsController::ShowInterTransferScene() {
  PlayerPrefs::SetInt("ShowAdsType", PlayerPrefs::GetInt("ShowAdsType") + 1);
  Log::Info("interstitial requested between scenes");
}

}  // namespace ze
