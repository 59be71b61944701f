#pragma once
// An effect object that removes itself 2 s (real time) after it starts.
#include "engine/object/Component.h"

namespace ze {

class DestroyEffectBuy : public Component {
 public:
  static constexpr float kLife = 2.0f;
  void Start() override;
};

}  // namespace ze
