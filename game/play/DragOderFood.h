#pragma once
// Serving slot of the burger and hot dog restaurant.
#include "game/play/ServingSlot.h"

namespace ze {

class DragOderFood : public ServingSlot {
 public:
  DragOderFood() : ServingSlot(kServeBurger) {}
};

}  // namespace ze
