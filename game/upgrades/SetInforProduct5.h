#pragma once
// The item panel of restaurant 5 (fish, shrimp and soup).
#include "game/upgrades/UpgradePanel.h"

namespace ze {

class SetInforProduct5 : public UpgradePanel {
 public:
  int Restaurant() const override { return 5; }
};

}  // namespace ze
