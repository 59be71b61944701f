/*
 * Draws a sandwich item once, taking sprites from the kitchen and then showing its layers.
 */
#include "game/play/SubwayOrder.h"

#include "game/play/PlayObjects.h"
#include "game/kitchen/FoodManager7.h"

namespace ze {

void SubwayOrder::Start() {
  TakeKitchenSprites();
  if (FoodManager7* k = FoodManager7::intance.get()) SetObjectSprite(gameObject(), k->dishSubway);
  SetImageSubway();
}

void SubwayOrder::SetImageSubway() {
  int f = SandwichFillings(numSubway);
  // An unknown id stops here, so even the meat, shown for every valid id, stays untouched.
  if (f < 0) return;
  SetShown(meat1, true);
  SetShown(meat2, true);
  if (f & kSandwichSalad) SetShown(salad, true);
  if (f & kSandwichCheese) SetShown(cheese, true);
  if (f & kSandwichTomato) SetShown(tomato, true);
}

}  // namespace ze
