#pragma once
// An upgrade tile of restaurant 3 (donut, ice cream and coffee): its item and the picture arrays of its items.
#include <vector>

#include "game/upgrades/UpgradeTile.h"

namespace ze {

class DragProductUpgrade2 : public UpgradeTile {
 public:
  DonutUpgradeItem _type = DonutUpgradeItem{};
  std::vector<Ref<GameObject>> Pan_DonutLv, DishDonutLv, DonutLv, DonutTopping1Lv, DonutTopping2Lv,
      DonutTopping3Lv, Pan_CreamLv, DishCreamLv, CreamLv, VanillaLv, StrawberryLv, ChocolateLv, Topping1Lv,
      Topping2Lv, Topping3Lv, CoffeMachineLv, CoffeLv;
  int Restaurant() const override { return 3; }
  int ItemValue() const override { return int(_type); }
  std::vector<Ref<GameObject>>* Pictures() override;
};

}  // namespace ze
