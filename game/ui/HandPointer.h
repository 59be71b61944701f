#pragma once
// The first-day tutorial's hand: at step 5, pressing it collects the fourth order
// slot's tip coins for the player and moves the tutorial to step 6.
#include "engine/object/Component.h"
#include "engine/sys/Math.h"

namespace ze {

class HandPointer : public Component {
 public:
  static constexpr int kStep = 5;
  unsigned PointerHandlers() const override { return kPointerDown; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnMouseDown() override;

 private:
  void Press(Vector3 world);
};

}  // namespace ze
