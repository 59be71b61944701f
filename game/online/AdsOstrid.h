#pragma once
// A second, self-contained advertisement bridge with the facade's operation names, over the
// host's rewarded placement and its three results. Nothing selects it; it is kept so a build
// can switch bridges without touching the callers. Lives in scene 0 for the whole run.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class AdsOstrid : public Component {
 public:
  using Action = std::function<void()>;
  enum class ShowResult { Finished, Skipped, Failed };
  static constexpr const char* kPlacement = "rewardedVideo";

  static inline Ref<AdsOstrid> Instance;
  static inline Action onReward, onClose;
  static inline uint64_t showId = 0;

  // Whether the placement has a video ready.
  static bool isHadRewarded();
  // onClose at once when nothing is ready; else Finished pays then closes, Skipped and
  // Failed only close.
  static void ShowRewardedVideo(Action reward, Action close);
  static void ShowInterstitial();
  static void LogEvent(const std::string& name, const std::string& value);
  // The placement's result for show `id` (main thread); other shows' results run nothing.
  static void OnShowResult(uint64_t id, ShowResult result);

  void Awake() override;
};

}  // namespace ze
