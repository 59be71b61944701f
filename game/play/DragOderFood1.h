#pragma once
// Serving slot of the burrito and taco restaurant.
#include "game/play/ServingSlot.h"

namespace ze {

class DragOderFood1 : public ServingSlot {
 public:
  DragOderFood1() : ServingSlot(kServeMexican) {}
};

}  // namespace ze
