#pragma once
// The item panel of restaurant 2 (burrito and taco).
#include "game/upgrades/UpgradePanel.h"

namespace ze {

class SetInfoProduct1 : public UpgradePanel {
 public:
  int Restaurant() const override { return 2; }
};

}  // namespace ze
