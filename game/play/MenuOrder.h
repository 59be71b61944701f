#pragma once
// The order bubble above a customer: one icon per ordered item, in slot order, and the
// tick animation of a served item.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class Image;

class MenuOrder : public Component {
 public:
  std::vector<Ref<Image>> listFood;
  // Marks the item at `index` served: the done tick pops, then shrinks away; the pieces
  // of an assembled picture go at once.
  void SetDone(int index);
};

}  // namespace ze
