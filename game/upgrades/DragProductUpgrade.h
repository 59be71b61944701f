#pragma once
// An upgrade tile of restaurant 1 (burger and hot dog): its item and the picture arrays of its items.
#include <vector>

#include "game/upgrades/UpgradeTile.h"

namespace ze {

class DragProductUpgrade : public UpgradeTile {
 public:
  BurgerUpgradeItem _type = BurgerUpgradeItem{};
  std::vector<Ref<GameObject>> Pan_BurgerLv, Pan_HotdogLv, DishHotdog, DishBurger, Bun_BurgerLv, Bun_HotdogLv,
      BurgerLv, HotdogLv, TomatoLv, ChetckupLv, CokeLv, SodaLv, ChesseLv, LettuceLv, PotatoLv, FriedLv;

  // A second tap entry for a button over the tile: no funds check, no locked-item popup.
  void ClickItem();
  int Restaurant() const override { return 1; }
  int ItemValue() const override { return int(_type); }
  std::vector<Ref<GameObject>>* Pictures() override;
};

}  // namespace ze
