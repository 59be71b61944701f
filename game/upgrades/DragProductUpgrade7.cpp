/*
 * Supplies a restaurant 7 tile's picture arrays through a list of member pointers, and gives its
 * tray images their sprite at Start.
 */
#include "game/upgrades/DragProductUpgrade7.h"

#include "engine/ui/Image.h"

namespace ze {

std::vector<Ref<GameObject>>* DragProductUpgrade7::Pictures() {
  // Entries keep SubwayUpgradeItem order, so Cheese, value 11, stands at index 11.
  static constexpr std::vector<Ref<GameObject>> DragProductUpgrade7::*byItem[] = {
      &DragProductUpgrade7::SubwayPan,
      &DragProductUpgrade7::DonutPan,
      &DragProductUpgrade7::SubwayDish,
      &DragProductUpgrade7::DonutDish,
      &DragProductUpgrade7::Bun,
      &DragProductUpgrade7::Donut,
      &DragProductUpgrade7::Meat,
      &DragProductUpgrade7::Coke,
      &DragProductUpgrade7::ColaMachine,
      &DragProductUpgrade7::SoupMachine,
      &DragProductUpgrade7::Salads,
      &DragProductUpgrade7::Cheese,
      &DragProductUpgrade7::TomatoLv,
      &DragProductUpgrade7::Soup};
  return PicturesOf(this, byItem);
}

void DragProductUpgrade7::Start() {
  // An empty ListTray makes this a no-op, and null entries are skipped.
  for (const Ref<Image>& tray : ListTray)
    if (Image* img = tray.get()) img->sprite = LoadImage("tray");
}

}  // namespace ze
