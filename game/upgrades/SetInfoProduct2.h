#pragma once
// The item panel of restaurant 3 (donut, ice cream and coffee).
#include "game/upgrades/UpgradePanel.h"

namespace ze {

class SetInfoProduct2 : public UpgradePanel {
 public:
  int Restaurant() const override { return 3; }
};

}  // namespace ze
