#pragma once
// The item panel of restaurant 6 (pizza and chicken).
#include "game/upgrades/UpgradePanel.h"

namespace ze {

class SetInforProduct6 : public UpgradePanel {
 public:
  int Restaurant() const override { return 6; }
};

}  // namespace ze
