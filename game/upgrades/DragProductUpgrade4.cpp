/*
 * Supplies the sushi, soup and tea tile's pictures through PicturesOf, from a table of 14 member
 * pointers.
 */
#include "game/upgrades/DragProductUpgrade4.h"

namespace ze {

std::vector<Ref<GameObject>>* DragProductUpgrade4::Pictures() {
  // The order follows SushiUpgradeItem, not the dishes' grouping by name: TeaMachine comes after
  // Tea, while PanSoup comes before Soup.
  static constexpr std::vector<Ref<GameObject>> DragProductUpgrade4::*byItem[] = {
      &DragProductUpgrade4::PanSushi,
      &DragProductUpgrade4::DishSushi,
      &DragProductUpgrade4::Rice,
      &DragProductUpgrade4::Seaweed,
      &DragProductUpgrade4::Tuna,
      &DragProductUpgrade4::Salmon,
      &DragProductUpgrade4::Avocado,
      &DragProductUpgrade4::Wasabi,
      &DragProductUpgrade4::Ginger,
      &DragProductUpgrade4::PanSoup,
      &DragProductUpgrade4::Soup,
      &DragProductUpgrade4::Onion,
      &DragProductUpgrade4::Tea,
      &DragProductUpgrade4::TeaMachine};
  return PicturesOf(this, byItem);
}

}  // namespace ze
