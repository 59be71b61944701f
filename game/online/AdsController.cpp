/*
 * Puts the game's advertisement calls through the removal switch and the test mode before passing
 * them to AdsUlvane. The removal switch and the scene slot count live in PlayerPrefs, while the
 * pacing timer and ready flag are statics that LateUpdate moves on. A scene change uses up the
 * ready flag, which starts the next wait.
 */
#include "game/online/AdsController.h"

#include <charconv>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/Log.h"
#include "engine/sys/MainThreadDispatcher.h"
#include "engine/time/Time.h"
#include "game/online/AdsUlvane.h"
#include "game/online/KeepOne.h"

namespace ze {

namespace {

constexpr const char* kRemoveAds = "RemoveAds";
constexpr const char* kShowAdsType = "ShowAdsType";

// to_chars writes no terminating zero, so the string is cut at the end pointer it returns.
std::string Number(float value) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

// The scene-change slot's rewarded video pays nothing: one pair of empty actions, reused.
const AdsController::Action& NothingToDo() {
  static const AdsController::Action nothing = [] {};
  return nothing;
}

}  // namespace

AdsController* AdsController::Ensure() { return EnsureOne(Instance, "AdsController"); }

// A component that KeepOne rejects must leave before the reset, since the timer and flag are
// shared statics.
void AdsController::Awake() {
  if (!KeepOne(this, Instance)) return;
  interstitialTimer = kFirstDelay;
  interstitialReady = false;
}

// The countdown rests while a slot is ready. The timer is already reloaded by then, so the 120
// seconds run from the use of the slot, not from the moment it became ready.
void AdsController::LateUpdate() {
  if (interstitialReady) return;
  interstitialTimer -= Time::deltaTime;
  if (interstitialTimer < 0) {
    interstitialTimer = kNextDelay;
    interstitialReady = true;
  }
}

// The key's presence decides, whatever value is stored under it.
bool AdsController::isHaveAds() { return !PlayerPrefs::HasKey(kRemoveAds); }

void AdsController::isHaveAds(bool value) {
  if (value) return;
  PlayerPrefs::SetInt(kRemoveAds, 1);
  HideBanner();
}

void AdsController::ShowBanner(int position) {
  Ensure();
  if (!isHaveAds()) return;
  if (TestOn()) return Log::Info("Ads: [Banner show] TEST not use");
  Log::Info(std::string("Ads: [Banner show] Ulvane ") + (position == 0 ? "bottom" : "top"));
  AdsUlvane::showBanner2(position, [] { OnBannerShown(); });
}

void AdsController::HideBanner() {
  // Cleared before the test mode exit, so the height is 0 in either mode.
  _heightBanner = 0;
  if (TestOn()) return Log::Info("Ads: [Banner hide] TEST not use");
  Log::Info("Ads: [Banner hide] Ulvane");
  AdsUlvane::HideBanner();
}

bool AdsController::isHadInterstitial() {
  Ensure();
  if (TestOn()) {
    Log::Info("Ads: [Inter ready] TEST not use");
    return true;
  }
  const bool ready = AdsUlvane::isHadInter();
  Log::Info(std::string("Ads: [Inter ready] Ulvane ") + (ready ? "True" : "False"));
  return ready;
}

bool AdsController::isHadRewarded() {
  Ensure();
  if (TestOn()) {
    Log::Info("Ads: [Reward ready] TEST not use");
    return true;
  }
  const bool ready = AdsUlvane::isHadVideo();
  Log::Info(std::string("Ads: [Reward ready] Ulvane ") + (ready ? "True" : "False"));
  return ready;
}

// The removal switch is not checked here, so videos that the player asks for still work after
// advertisements are removed.
void AdsController::ShowRewardedVideo(Action onReward, Action onClose) {
  Ensure();
  if (TestOn()) {
    Log::Info("Ads: [Reward show] TEST not use");
    // Paid on the next frame, reward first, as a host would: callers never meet their own
    // callbacks inside this call.
    MainThreadDispatcher::Post([onReward = std::move(onReward), onClose = std::move(onClose)] {
      if (onReward) onReward();
      if (onClose) onClose();
    });
    return;
  }
  Log::Info("Ads: [Reward show] Ulvane ");
  AdsUlvane::ShowRewardedVideo(std::move(onReward), std::move(onClose));
}

void AdsController::ShowInterstitial() {
  Ensure();
  Log::Info("Ads: Call interstitial!");
  if (!isHaveAds()) return;
  if (TestOn()) return Log::Info("Ads: [Inter show] TEST not use");
  Log::Info("Ads: [Inter show] Ulvane ");
  AdsUlvane::ShowInterstitial(nullptr);
}

// Outside the waiting time each call takes the slot and raises the stored count, even when nothing
// is shown in the end. Counts 1, 2 and 3 go to the interstitial; count 4 gives 4 % 4 == 0 and
// tries the video, falling back to the interstitial when none is ready.
void AdsController::ShowInterTransferScene() {
  Ensure();
  if (!interstitialReady) return Log::Info("not enough time " + Number(interstitialTimer));
  interstitialReady = false;
  const int n = PlayerPrefs::GetInt(kShowAdsType, 0) + 1;
  PlayerPrefs::SetInt(kShowAdsType, n);
  // A player who removed advertisements gets nothing here, not even the video.
  if (n % kRewardedSlot == 0 && isHaveAds() && isHadRewarded())
    return ShowRewardedVideo(NothingToDo(), NothingToDo());
  ShowInterstitial();
}

// The height is read only once the host has reported the banner; without a host it is 0.
void AdsController::OnBannerShown() { _heightBanner = AdsUlvane::getBannerHeight(); }

}  // namespace ze
