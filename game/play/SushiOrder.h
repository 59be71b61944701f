#pragma once
// The picture of one sushi item (order bubble or served-dish flight): plate, roll,
// wasabi and ginger of its id, drawn once when it starts; its creator sets the id first.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class Image;

class SushiOrder : public Component {
 public:
  int numSushi = 0;  // 1..32; 0 draws no roll
  Ref<Image> dish, sushi, wasabi, ginger;
  void Start() override;
};

// The seven sandwich layers shared by the order picture and the plate.

}  // namespace ze
