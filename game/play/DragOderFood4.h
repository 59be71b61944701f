#pragma once
// Serving slot of the sushi, soup and tea restaurant.
#include "game/play/ServingSlot.h"

namespace ze {

class DragOderFood4 : public ServingSlot {
 public:
  DragOderFood4() : ServingSlot(kServeSushi) {}
};

}  // namespace ze
