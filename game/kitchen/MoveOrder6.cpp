/*
 * On enable, gives the object an upgrade-level picture when idFood is 13 or 14; with another id
 * the sprite stays untouched.
 */
#include "game/kitchen/MoveOrder6.h"

#include "game/core/GameSetting.h"
#include "game/kitchen/KitchenSlots.h"
#include "game/play/PlayObjects.h"

namespace ze {

void MoveOrder6::OnEnable() {
  using S = GameSetting;
  if (idFood == 13) SetObjectSprite(gameObject(), kitchen::Picture("Restaurant6/Up", S::SodaPizzaUp, "soda"));
  if (idFood == 14) SetObjectSprite(gameObject(), kitchen::Picture("Restaurant6/Up", S::ChickenUp, "chicken"));
}

}  // namespace ze
