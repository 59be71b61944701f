#pragma once
// The donut and ice-cream station buttons; so far the button kind the unlock reveals read.
#include "engine/object/Component.h"

namespace ze {

class DragButton2 : public Component {
 public:
  enum class Kind {
    None = 0, DonutTopping1 = 1, DonutTopping2 = 2, DonutTopping3 = 3, Strawberry = 7, Chocolate = 8,
    Topping1 = 9, Topping2 = 10, Topping3 = 11,
  };
  Kind FoodID = Kind::None;
};

}  // namespace ze
