#pragma once
// The item panel of restaurant 1 (burger and hot dog).
#include "game/upgrades/UpgradePanel.h"

namespace ze {

class SetInfoProduct : public UpgradePanel {
 public:
  int Restaurant() const override { return 1; }
};

}  // namespace ze
