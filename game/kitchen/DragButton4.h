#pragma once
// The sushi station buttons; so far the button kind the unlock reveals read.
#include "engine/object/Component.h"

namespace ze {

class DragButton4 : public Component {
 public:
  enum class Kind { None = 0, PanSoup = 2, Seaweed = 5, Avocado = 6, Salmon = 8, Onion = 11, Ginger = 12 };
  Kind FoodID = Kind::None;
};

}  // namespace ze
