#pragma once
// The shop's in-progress bar while the store's dialog is open: fills in 2 s, starts again,
// and hides itself after 7 s if no answer came.
#include "engine/object/Component.h"

namespace ze {

class Image;

class LoadingIAP : public Component {
 public:
  static constexpr float kFill = 2, kGiveUp = 7;
  Ref<Image> LoadBar;
  static inline float barTime = 0, shownTime = 0;

  void OnEnable() override;
  void Update() override;
};

}  // namespace ze
