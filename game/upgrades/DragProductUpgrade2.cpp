/*
 * Supplies the donut, ice cream and coffee tile's pictures through PicturesOf, using a table of 17
 * member pointers that is fixed at compile time.
 */
#include "game/upgrades/DragProductUpgrade2.h"

namespace ze {

std::vector<Ref<GameObject>>* DragProductUpgrade2::Pictures() {
  // Entries follow DonutUpgradeItem. The donut toppings and the plain Topping arrays are separate
  // groups, and swapping them would show the wrong pictures.
  static constexpr std::vector<Ref<GameObject>> DragProductUpgrade2::*byItem[] = {
      &DragProductUpgrade2::Pan_DonutLv,
      &DragProductUpgrade2::DishDonutLv,
      &DragProductUpgrade2::DonutLv,
      &DragProductUpgrade2::DonutTopping1Lv,
      &DragProductUpgrade2::DonutTopping2Lv,
      &DragProductUpgrade2::DonutTopping3Lv,
      &DragProductUpgrade2::Pan_CreamLv,
      &DragProductUpgrade2::DishCreamLv,
      &DragProductUpgrade2::CreamLv,
      &DragProductUpgrade2::VanillaLv,
      &DragProductUpgrade2::StrawberryLv,
      &DragProductUpgrade2::ChocolateLv,
      &DragProductUpgrade2::Topping1Lv,
      &DragProductUpgrade2::Topping2Lv,
      &DragProductUpgrade2::Topping3Lv,
      &DragProductUpgrade2::CoffeMachineLv,
      &DragProductUpgrade2::CoffeLv};
  return PicturesOf(this, byItem);
}

}  // namespace ze
