#pragma once
// A second heart-loss component of the same shape as HeartAnimationControl. Nothing
// raises its flag, so it stays idle; a raised flag is simply cleared at start.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class HeartController : public Component {
 public:
  static inline bool isHeartAnimation = false;
  Ref<GameObject> heartAnimation;

  void Start() override { isHeartAnimation = false; }
};

}  // namespace ze
