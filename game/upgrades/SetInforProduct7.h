#pragma once
// The item panel of restaurant 7 (sub sandwich and donut).
#include "game/upgrades/UpgradePanel.h"

namespace ze {

class SetInforProduct7 : public UpgradePanel {
 public:
  int Restaurant() const override { return 7; }
};

}  // namespace ze
