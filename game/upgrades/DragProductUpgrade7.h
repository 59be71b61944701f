#pragma once
// An upgrade tile of restaurant 7 (sub sandwich and donut): its item and the picture arrays of its items.
#include <vector>

#include "game/upgrades/UpgradeTile.h"

namespace ze {

class Image;

class DragProductUpgrade7 : public UpgradeTile {
 public:
  SubwayUpgradeItem _type7 = SubwayUpgradeItem{};
  std::vector<Ref<GameObject>> SubwayPan, DonutPan, SubwayDish, DonutDish, Bun, Donut, Meat, Coke,
      ColaMachine, SoupMachine, Salads, Cheese, TomatoLv, Soup;

  std::vector<Ref<Image>> ListTray;
  void Start() override;
  int Restaurant() const override { return 7; }
  int ItemValue() const override { return int(_type7); }
  std::vector<Ref<GameObject>>* Pictures() override;
};

}  // namespace ze
