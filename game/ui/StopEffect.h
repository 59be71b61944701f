#pragma once
// A short effect: each time it is shown it takes the effects volume and hides
// itself 1.1 s later.
#include "engine/object/Component.h"

namespace ze {

class StopEffect : public Component {
 public:
  static constexpr float kLife = 1.1f;
  void OnEnable() override;
};

}  // namespace ze
