#pragma once
// The level-start slot of the fast-cook booster: shorter cooking times.
#include "game/economy/BoostSlot.h"

namespace ze {

class BoostFastCook : public BoostSlotOf<BoostFastCook> {
 public:
  static const BoostSlotSpec kSpec;
};

}  // namespace ze
