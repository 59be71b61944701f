#pragma once
// A loading bar that fills from 0 to 1 in 2 s and starts over, and hides its object
// 4 s after each showing (scaled time).
#include "engine/object/Component.h"

namespace ze {

class Image;

class BlueLoading : public Component {
 public:
  Ref<Image> LoadBar;
  static constexpr float kFill = 2;
  static constexpr float kLife = 4;

  void OnEnable() override;
  void Update() override;

 private:
  float fill_ = 0, life_ = 0;
};

}  // namespace ze
