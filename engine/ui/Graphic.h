#pragma once
// Base of things the canvas draws: a colour and whether taps hit it.
#include "engine/object/Component.h"
#include "engine/sys/Math.h"

namespace ze {

class Graphic : public Component {
 public:
  Graphic() { roles_ = kRoleGraphic; }
  Color color = Color::White();
  bool raycastTarget = true;
  // Alpha of this graphic times every CanvasGroup above it.
  float EffectiveAlpha() const;
  // The product of the CanvasGroup alphas above and on this object.
  float GroupAlpha() const;
  // True when taps may reach it (every group above blocks raycasts and is interactable).
  bool GroupAllowsRaycast() const;
};

}  // namespace ze
