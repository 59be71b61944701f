#pragma once
// Serving slot of the fish and shrimp restaurant.
#include "game/play/ServingSlot.h"

namespace ze {

class DragOrderFood5 : public ServingSlot {
 public:
  DragOrderFood5() : ServingSlot(kServeSeafood) {}
};

}  // namespace ze
