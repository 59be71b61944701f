/*
 * Maps sandwich ids to their filling bits and hands the kitchen's sprites to the seven layers.
 */
#include "game/play/SandwichLayers.h"

#include "game/play/PlayObjects.h"
#include "game/kitchen/FoodManager7.h"

namespace ze {

int SandwichFillings(int id) {
  // Index 0 is a filler so that ids index directly; id 1 has meat alone, hence 0, and id 5 gives
  // cheese plus tomato, 2 | 4 = 6.
  static const int fillings[8] = {-1, 0, kSandwichSalad, kSandwichCheese, kSandwichCheese | kSandwichSalad, kSandwichCheese | kSandwichTomato, kSandwichTomato | kSandwichSalad,
                                  kSandwichCheese | kSandwichSalad | kSandwichTomato};
  return id >= 1 && id <= 7 ? fillings[id] : -1;
}

void SandwichLayers::TakeKitchenSprites() {
  FoodManager7* k = FoodManager7::intance.get();
  if (!k) return;
  SetObjectSprite(meat1, k->meat);
  SetObjectSprite(meat2, k->meat);
  SetObjectSprite(salad, k->salad);
  SetObjectSprite(cheese, k->cheese);
  SetObjectSprite(tomato, k->tomato);
  SetObjectSprite(subway, k->subway);
  SetObjectSprite(topSW, k->topSW);
}

}  // namespace ze
