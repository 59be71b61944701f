#pragma once
// Standard press feedback: the button shrinks a little while pressed and comes
// back on release, on unscaled time so it also works while the game is paused.
#include "engine/object/Component.h"

namespace ze {

class Button;

class ButtonHandle : public Component {
 public:
  static constexpr float kPressed = 0.95f;
  static constexpr float kTime = 0.2f;

  void Start() override;
  unsigned PointerHandlers() const override { return kPointerDown | kPointerUp; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 private:
  Ref<Button> button_;
};

}  // namespace ze
