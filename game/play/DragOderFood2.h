#pragma once
// Serving slot of the donut, ice cream and coffee restaurant.
#include "game/play/ServingSlot.h"

namespace ze {

class DragOderFood2 : public ServingSlot {
 public:
  DragOderFood2() : ServingSlot(kServeDonut) {}
};

}  // namespace ze
