#pragma once
// The item panel of restaurant 4 (sushi, soup and tea).
#include "game/upgrades/UpgradePanel.h"

namespace ze {

class SetInfoProduct4 : public UpgradePanel {
 public:
  int Restaurant() const override { return 4; }
};

}  // namespace ze
