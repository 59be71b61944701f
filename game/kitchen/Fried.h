#pragma once
// A tray place of a kitchen's side dish; its entry in List_Fried is "Fried" + index.
#include "engine/object/Component.h"

namespace ze {

class Fried : public Component {
 public:
  int index = 0;
};

}  // namespace ze
