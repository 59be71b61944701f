#pragma once
// The advertisement facade: the one place the game asks for advertisements. It adds the
// developer test mode, the switch that removes advertisements for good ("RemoveAds"), the
// pacing of the advertisement between scenes and uniform log lines; the host is reached
// through the bridge (AdsUlvane). All state is static; the component only counts the pacing
// after every frame. It lives in scene 0 for the whole run; any entry point creates it when
// no scene placed it. Main thread only.
//
// Rewarded videos, for every caller that pays for one:
//   if (!AdsController::isHadRewarded()) return GameSetting::showNoVideo();
//   AdsController::ShowRewardedVideo([] { /* pay */ }, [] { /* hide the spinner */ });
// The reward action runs at most once, and only when the player earned it; the close action
// runs once in every case (at once when the video is refused), always after the reward and
// never inside ShowRewardedVideo itself.
#include <functional>

#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class AdsController : public Component {
 public:
  using Action = std::function<void()>;

#ifndef NDEBUG
  // Developer test switch (test balances, free spending, unlocked levels, videos that pay
  // without a host). It exists only in debug builds; the main menu's debug button flips it.
  static inline bool TEST = false;
#endif
  // True while the test switch is on; always false in release builds.
  static bool TestOn() {
#ifndef NDEBUG
    return TEST;
#else
    return false;
#endif
  }

  static constexpr float kFirstDelay = 15;  // seconds after start before the first one
  static constexpr float kNextDelay = 120;  // seconds between two
  static constexpr int kRewardedSlot = 4;   // every 4th slot over the install

  static inline Ref<AdsController> Instance;
  static inline int _heightBanner = 0;  // as last reported by the host; 0 once hidden
  static inline bool interstitialReady = false;
  static inline float interstitialTimer = kFirstDelay;

  // True unless advertisements were removed ("RemoveAds" exists).
  static bool isHaveAds();
  // false removes advertisements for good and hides the banner; true does nothing.
  static void isHaveAds(bool value);
  // 0 = bottom, any other value = top. Nothing once advertisements are removed.
  static void ShowBanner(int position);
  static void HideBanner();
  static bool isHadInterstitial();
  static bool isHadRewarded();
  // See the header comment. Test mode pays without a host, on the next frame.
  static void ShowRewardedVideo(Action onReward, Action onClose);
  // A full-screen advertisement with nothing to pay; nothing once advertisements are removed.
  static void ShowInterstitial();
  // The advertisement between scenes: at most one each kNextDelay seconds (the first after
  // kFirstDelay); every kRewardedSlot-th slot is a rewarded video (paying nothing) when one is
  // ready; nothing at all once advertisements are removed.
  static void ShowInterTransferScene();
  // The banner reported itself shown: stores its height.
  static void OnBannerShown();

  // The live facade, created (and kept across scenes) when no scene placed one.
  static AdsController* Ensure();

  void Awake() override;
  void LateUpdate() override;
};

}  // namespace ze
