#pragma once
// What a pointer handler learns about the press: where (world units) and which
// object was pressed.
#include "engine/sys/Math.h"

namespace ze {

class GameObject;

struct PointerEvent {
  Vector2 position;       // world units (canvas pixels, origin at the centre, y up)
  Vector2 pressPosition;  // where the press began
  GameObject* pressed = nullptr;
  int pointerId = 0;
};

}  // namespace ze
