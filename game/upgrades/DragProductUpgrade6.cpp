/*
 * Lists the picture arrays of a restaurant 6 tile as member pointers and passes that list, with
 * the tile itself, to PicturesOf.
 */
#include "game/upgrades/DragProductUpgrade6.h"

namespace ze {

std::vector<Ref<GameObject>>* DragProductUpgrade6::Pictures() {
  // Keep PizzaUpgradeItem order: Cola is value 5, and Coke stands at index 5.
  static constexpr std::vector<Ref<GameObject>> DragProductUpgrade6::*byItem[] = {
      &DragProductUpgrade6::OvenPizza,
      &DragProductUpgrade6::DishPizza,
      &DragProductUpgrade6::BunPizza,
      &DragProductUpgrade6::Mozarella,
      &DragProductUpgrade6::Sauce,
      &DragProductUpgrade6::Coke,
      &DragProductUpgrade6::ColaMachine,
      &DragProductUpgrade6::ChickenMachine,
      &DragProductUpgrade6::Peppers,
      &DragProductUpgrade6::Pepperoni,
      &DragProductUpgrade6::Mushrooms,
      &DragProductUpgrade6::Chicken};
  return PicturesOf(this, byItem);
}

}  // namespace ze
