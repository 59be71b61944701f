#pragma once
// An upgrade tile of restaurant 4 (sushi, soup and tea): its item and the picture arrays of its items.
#include <vector>

#include "game/upgrades/UpgradeTile.h"

namespace ze {

class DragProductUpgrade4 : public UpgradeTile {
 public:
  SushiUpgradeItem _type = SushiUpgradeItem{};
  std::vector<Ref<GameObject>> PanSushi, DishSushi, Rice, Seaweed, Tuna, Salmon, Avocado, Wasabi, Ginger,
      PanSoup, Soup, Onion, Tea, TeaMachine;
  int Restaurant() const override { return 4; }
  int ItemValue() const override { return int(_type); }
  std::vector<Ref<GameObject>>* Pictures() override;
};

}  // namespace ze
