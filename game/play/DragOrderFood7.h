#pragma once
// Serving slot of the sub sandwich and donut restaurant.
#include "game/play/ServingSlot.h"

namespace ze {

class DragOrderFood7 : public ServingSlot {
 public:
  DragOrderFood7() : ServingSlot(kServeSubway) {}
};

}  // namespace ze
