#pragma once
// The picture of one sandwich item (order bubble or flight), drawn once when it starts.
#include "game/play/SandwichLayers.h"

namespace ze {

class SubwayOrder : public SandwichLayers {
 public:
  int numSubway = 0;  // 1..7
  void Start() override;
  // Shows the layers of numSubway; never hides one.
  void SetImageSubway();
};

}  // namespace ze
