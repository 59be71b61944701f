#pragma once
// The level-start slot of the no-fire booster: pans do not burn.
#include "game/economy/BoostSlot.h"

namespace ze {

class NotFireBoost : public BoostSlotOf<NotFireBoost> {
 public:
  static const BoostSlotSpec kSpec;
};

}  // namespace ze
