#pragma once
// A coin that flies to _target along a sideways-bowed path (scaled time): its parent
// (the travelling object) moves there in `time` seconds while the coin swings out
// towards the target's side and back. The travelling object is removed on landing.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class UIEffectCoin : public Component {
 public:
  Ref<GameObject> _target;
  float time = 2;
  // Sideways swing in canvas pixels.
  static constexpr float kSwing = 32;

  void Start() override;

  // Swings out along x by kSwing towards targetX, then back to 0, over `time`.
  static void Swing(Transform* coin, float targetX, float time);
};

}  // namespace ze
