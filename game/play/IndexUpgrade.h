#pragma once
// Picture indices of the donut and ice-cream restaurant's toppings and flavours, from the
// upgrade levels, computed when its scene component starts; they become parts of sprite
// names (order pictures, served-dish flights, the stations).
#include "engine/object/Component.h"

namespace ze {

class IndexUpgrade : public Component {
 public:
  static inline int indexDonutTop1 = 1, indexDonutTop2 = 1, indexDonutTop3 = 1;
  static inline int indexTop1 = 1, indexTop2 = 1, indexTop3 = 1;
  static inline int indexVanilla = 1, indexStraw = 1, indexChocolate = 1;
  // Recomputes all nine from the current upgrade levels.
  static void Compute();
  void Start() override { Compute(); }
};

}  // namespace ze
