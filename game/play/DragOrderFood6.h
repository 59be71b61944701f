#pragma once
// Serving slot of the pizza and chicken restaurant.
#include "game/play/ServingSlot.h"

namespace ze {

class DragOrderFood6 : public ServingSlot {
 public:
  DragOrderFood6() : ServingSlot(kServePizza) {}
};

}  // namespace ze
