#pragma once
// An upgrade effect that plays its own sound at the effects volume and removes
// itself 1.2 s after it starts.
#include "engine/object/Component.h"

namespace ze {

class EffectUpgrade : public Component {
 public:
  static constexpr float kLife = 1.2f;
  void Start() override;
};

}  // namespace ze
