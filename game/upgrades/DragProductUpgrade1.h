#pragma once
// An upgrade tile of restaurant 2 (burrito and taco): its item and the picture arrays of its items.
#include <vector>

#include "game/upgrades/UpgradeTile.h"

namespace ze {

class DragProductUpgrade1 : public UpgradeTile {
 public:
  MexicanUpgradeItem _type1 = MexicanUpgradeItem{};
  std::vector<Ref<GameObject>> Pan_BurritoLv, Pan_TacoLv, DishBurrito, DishTaco, BurritoLv, TacoLv, CheeseLv,
      MeatLv, GuacaoleLv, ChilliLv, YorgurtLv, SaladLv, NachoLv, SodaLv, MachineNachoLv, CokeLv, SaladTacoLv;
  int Restaurant() const override { return 2; }
  int ItemValue() const override { return int(_type1); }
  std::vector<Ref<GameObject>>* Pictures() override;
};

}  // namespace ze
