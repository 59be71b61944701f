#pragma once
// An upgrade tile of restaurant 6 (pizza and chicken): its item and the picture arrays of its items.
#include <vector>

#include "game/upgrades/UpgradeTile.h"

namespace ze {

class DragProductUpgrade6 : public UpgradeTile {
 public:
  PizzaUpgradeItem _type6 = PizzaUpgradeItem{};
  std::vector<Ref<GameObject>> OvenPizza, DishPizza, BunPizza, Mozarella, Sauce, Coke, ColaMachine,
      ChickenMachine, Peppers, Pepperoni, Mushrooms, Chicken;
  int Restaurant() const override { return 6; }
  int ItemValue() const override { return int(_type6); }
  std::vector<Ref<GameObject>>* Pictures() override;
};

}  // namespace ze
