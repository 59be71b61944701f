#pragma once
// The loading overlay ("Prefab/loading"): a rotating localised tip and a progress bar.
// The scene change hands it the load in `async`; once loading reports 0.9 the overlay
// holds activation, fills the bar to 1 over 0.5 s (real time) and then lets the new scene
// take over, which removes the overlay with the old scene. Regaining focus while the load
// waits at 0.9 lets it activate at once. Until `async` is set the load counts as not ready.
#include <array>
#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Routine.h"

namespace ze {

class Image;
class Text;

class LoadingAnimation : public Component {
 public:
  Ref<Text> loadingTxt;
  Ref<Image> emptyProgressBar;
  std::shared_ptr<AsyncOperation> async;
  std::array<std::string, 16> loadingTips;

  // Keys of the tips in their order ("697" is not one of them).
  static const std::array<const char*, 16>& TipKeys();

  void OnEnable() override;
  void OnApplicationPause(bool paused) override;

  void FillLoadingTips();
  void ShowRandomTip();

 private:
  Routine ActivateWhenLoaded();
  bool Ready() const { return async && async->progress() >= 0.9f; }
  bool released_ = false;  // focus came back: activation no longer waits for the bar
};

}  // namespace ze
