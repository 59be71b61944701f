/*
 * On enable, copies a picture from the FoodManager7 instance by idFood; without that instance or a
 * matching id the sprite stays.
 */
#include "game/kitchen/MoveOrder7.h"

#include "game/kitchen/FoodManager7.h"
#include "game/play/PlayObjects.h"

namespace ze {

void MoveOrder7::OnEnable() {
  FoodManager7* k = FoodManager7::intance.get();
  if (!k) return;
  if (idFood == 8) SetObjectSprite(gameObject(), k->donutDone);
  if (idFood == 9) SetObjectSprite(gameObject(), k->soda1);
  if (idFood == 10) SetObjectSprite(gameObject(), k->soup);
}

}  // namespace ze
