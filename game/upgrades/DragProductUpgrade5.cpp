/*
 * Supplies the fish and shrimp tile's pictures through PicturesOf, from a table of 14 member
 * pointers.
 */
#include "game/upgrades/DragProductUpgrade5.h"

namespace ze {

std::vector<Ref<GameObject>>* DragProductUpgrade5::Pictures() {
  // Position selects the item, so entries cannot be regrouped freely: SoupMachine is tenth, while
  // Soup stands last, after the salad, lemon and lettuce arrays.
  static constexpr std::vector<Ref<GameObject>> DragProductUpgrade5::*byItem[] = {
      &DragProductUpgrade5::FishPan,
      &DragProductUpgrade5::ShrimpPan,
      &DragProductUpgrade5::FishPlate,
      &DragProductUpgrade5::ShrimpPlate,
      &DragProductUpgrade5::Fish,
      &DragProductUpgrade5::Shrimp,
      &DragProductUpgrade5::Mazine,
      &DragProductUpgrade5::Coke,
      &DragProductUpgrade5::ColaMachine,
      &DragProductUpgrade5::SoupMachine,
      &DragProductUpgrade5::Salads,
      &DragProductUpgrade5::Lemon,
      &DragProductUpgrade5::LettuceLv,
      &DragProductUpgrade5::Soup};
  return PicturesOf(this, byItem);
}

}  // namespace ze
