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
};

}  // namespace ze
