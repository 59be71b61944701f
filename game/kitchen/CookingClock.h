#pragma once
// What every kitchen's cooking clock offers level play so far: the running time of its
// item and the fast-cook switch. The kitchens fill in the cooking itself.
#include "engine/object/Component.h"

namespace ze {

class CookingClock : public Component {
 public:
  float timeNum = 0;   // seconds of the running item
  bool fastCook = false;
  // Halves the running item's time once and marks the clock as fast.
  void UsedBoostFastCook() {
    if (fastCook) return;
    fastCook = true;
    timeNum *= 0.5f;
  }
};

}  // namespace ze
