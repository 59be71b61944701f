#pragma once
// A tap toggle of a goal-description panel: shows or hides its panel and closes the other.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class GoaldInfo : public Component {
 public:
  Ref<GameObject> InfoCurrent, InfoOther;
  void OnEnable() override;
  unsigned PointerHandlers() const override { return kPointerClick; }
  void OnPointerClick(const PointerEvent&) override;
};

}  // namespace ze
