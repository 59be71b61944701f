#pragma once
// The lucky wheel screen. The wheel itself is not in this build: opening it only logs,
// and `wheel` stays empty, so callers that place the panel find nothing to move.
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace ze {

struct WheelScene {
  static inline Ref<GameObject> wheel;
  static inline int opened = 0;  // open requests so far
  static void OpenWheel();
};

}  // namespace ze
