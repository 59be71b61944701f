#pragma once
// An icon that flies to the map top bar's coin icon (scaled time), makes it pulse
// (to 1.21 times its scale and back) and is removed when it lands.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/sys/Math.h"

namespace ze {

class ClaimEffect : public Component {
 public:
  Ref<GameObject> _target;
  Vector3 scaleTarget = Vector3::One();
  Vector3 scale2Target = Vector3::One();
  float speed = 0;
  float time = 1;
  static constexpr float kPulse = 0.3f;

  void Start() override;

 protected:
  // The counter icon this effect flies to.
  virtual GameObject* FindTarget() const;
};

}  // namespace ze
