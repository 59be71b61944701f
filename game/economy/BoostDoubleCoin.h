#pragma once
// The level-start slot of the double-coin booster: served orders pay double.
#include "game/economy/BoostSlot.h"

namespace ze {

class BoostDoubleCoin : public BoostSlotOf<BoostDoubleCoin> {
 public:
  static const BoostSlotSpec kSpec;
};

}  // namespace ze
