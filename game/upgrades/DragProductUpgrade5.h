#pragma once
// An upgrade tile of restaurant 5 (fish, shrimp and soup): its item and the picture arrays of its items.
#include <vector>

#include "game/upgrades/UpgradeTile.h"

namespace ze {

class DragProductUpgrade5 : public UpgradeTile {
 public:
  SeafoodUpgradeItem _type5 = SeafoodUpgradeItem{};
  std::vector<Ref<GameObject>> FishPan, ShrimpPan, FishPlate, ShrimpPlate, Fish, Shrimp, Mazine, Coke,
      ColaMachine, SoupMachine, Salads, Lemon, LettuceLv, Soup;
  int Restaurant() const override { return 5; }
  int ItemValue() const override { return int(_type5); }
  std::vector<Ref<GameObject>>* Pictures() override;
};

}  // namespace ze
