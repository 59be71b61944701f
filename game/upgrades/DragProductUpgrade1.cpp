/*
 * Supplies the burrito and taco tile's pictures by giving PicturesOf this tile and a table of 17
 * member pointers, one for each picture array.
 */
#include "game/upgrades/DragProductUpgrade1.h"

namespace ze {

std::vector<Ref<GameObject>>* DragProductUpgrade1::Pictures() {
  // The order has to match MexicanUpgradeItem, so a new item needs its array at the same position
  // here, not simply at the end.
  static constexpr std::vector<Ref<GameObject>> DragProductUpgrade1::*byItem[] = {
      &DragProductUpgrade1::Pan_BurritoLv,
      &DragProductUpgrade1::Pan_TacoLv,
      &DragProductUpgrade1::DishBurrito,
      &DragProductUpgrade1::DishTaco,
      &DragProductUpgrade1::BurritoLv,
      &DragProductUpgrade1::TacoLv,
      &DragProductUpgrade1::CheeseLv,
      &DragProductUpgrade1::MeatLv,
      &DragProductUpgrade1::GuacaoleLv,
      &DragProductUpgrade1::ChilliLv,
      &DragProductUpgrade1::YorgurtLv,
      &DragProductUpgrade1::SaladLv,
      &DragProductUpgrade1::NachoLv,
      &DragProductUpgrade1::SodaLv,
      &DragProductUpgrade1::MachineNachoLv,
      &DragProductUpgrade1::CokeLv,
      &DragProductUpgrade1::SaladTacoLv};
  return PicturesOf(this, byItem);
}

}  // namespace ze
