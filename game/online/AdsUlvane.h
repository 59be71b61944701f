#pragma once
// The bridge between the facade (AdsController) and the advertisement host (platform's
// AdHost): it calls the host's methods and turns the host's callbacks, which come on the
// host's own thread, into work on the main thread (MainThreadDispatcher).
//
// Each show carries a request id. Its pending actions are taken and cleared when they run,
// and a callback that names another request (a duplicate, a late close, the close of an
// earlier interstitial) runs nothing. One full-screen show at a time: a show asked while one
// is pending is refused, and its close action runs at once.
//
// With no host, readiness is false, heights are 0 and calls do nothing. While a host that
// draws no video of its own plays one, the bridge shows the desktop picture
// "Prefab/Ads/LocalVideo". Lives in scene 0 for the whole run. Main thread only, except
// the host's callbacks.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class AdHost;
class GameObject;

class AdsUlvane : public Component {
 public:
  using Action = std::function<void()>;
  static constexpr const char* kVideoTemplate = "Prefab/Ads/LocalVideo";

  static inline Ref<AdsUlvane> Instance;
  // The host taken when the bridge started (shows and readiness use it).
  static inline std::shared_ptr<AdHost> activity;
  // Pending actions and the request each belongs to.
  static inline Action onInterClosed, onRewardClosed, onRewarded, onBannerShown;
  static inline uint64_t interId = 0, rewardId = 0, bannerId = 0;
  // The full-screen show not yet closed (0: none), and the last id given out.
  static inline uint64_t pendingShow = 0;
  static inline uint64_t lastId = 0;

  // Shows a rewarded video when the host has one ready, else runs onClose at once.
  static void ShowRewardedVideo(Action onReward, Action onClose);
  // Shows an interstitial; onClose (may be empty) runs when it closes.
  static void ShowInterstitial(Action onClose);
  static void showBanner2(int position, Action onShown);
  static void HideBanner();
  static bool isHadInter();
  static bool isHadVideo();
  static int getBannerHeight();
  static int getBannerWidth();
  // The host's event logging.
  static void LogEvent(const std::string& name, const std::string& value);

  // The host's callbacks on the main thread, by request id.
  static void OnRewarded(uint64_t id);
  static void OnRewardClosed(uint64_t id);
  static void OnInterClosed(uint64_t id);
  static void OnBannerShown(uint64_t id);

  // The host of the process now (the calls that look it up afresh).
  static std::shared_ptr<AdHost> GetActivity();
  static AdsUlvane* Ensure();
  // Forgets pending shows and actions (a new run in tests).
  static void Reset();

  void Awake() override;
  void LateUpdate() override;

 private:
  static uint64_t Begin();
  Ref<GameObject> picture_;
};

}  // namespace ze
