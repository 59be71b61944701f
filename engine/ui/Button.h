#pragma once
// A tappable control: a click on it (press and release over it) runs onClick while
// it is interactable and every CanvasGroup above lets it.
#include "engine/res/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"

namespace ze {

class Button : public Component {
 public:
  bool interactable = true;
  Event onClick;
  // The graphic dimmed when not interactable (optional).
  Ref<Graphic> targetGraphic;

  unsigned PointerHandlers() const override { return kPointerClick | kPointerDown | kPointerUp; }
  void OnPointerClick(const PointerEvent&) override;
  bool IsInteractable() const;
  bool pressed = false;
  void OnPointerDown(const PointerEvent&) override { pressed = true; }
  void OnPointerUp(const PointerEvent&) override { pressed = false; }
};

}  // namespace ze
