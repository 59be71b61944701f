#pragma once
// The interface camera's view size, which the purchase reward overlay switches
// while it plays. One per scene: a second holder removes itself.
#include "engine/object/Component.h"

namespace ze {

class UICameraHandle : public Component {
 public:
  static inline Ref<UICameraHandle> Instance;
  static constexpr float kLarge = 5;
  static constexpr float kSmall = 1;
  // The orthographic size the interface is drawn at.
  float orthographicSize = kSmall;

  void OnSetSizeCamera(bool large) { orthographicSize = large ? kLarge : kSmall; }
  void Awake() override;
};

}  // namespace ze
