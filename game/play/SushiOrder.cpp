/*
 * Draws one sushi item at start from the upgrade levels and the item's id.
 */
#include "game/play/SushiOrder.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include <string>

namespace ze {

void SushiOrder::Start() {
  using S = GameSetting;
  int d = S::Dish_Bugger_Num == 4 ? 3 : S::Dish_Bugger_Num;
  if (dish) dish->sprite.Set(PathText::Of("Restaurant4/Up", d, "/dish-sushi"));
  if (wasabi) wasabi->sprite.Set(PathText::Of("Restaurant4/Up", S::WasabiUp, "/wasabi"));
  if (ginger) ginger->sprite.Set(PathText::Of("Restaurant4/Up", S::GingerUp, "/ginger"));
  if (numSushi < 1 || numSushi > 32) return;
  // Ids run in blocks of eight rolls, one block per set of extras: 12 gives k 11, roll 4 and
  // extras 1, so wasabi without ginger.
  int k = numSushi - 1, roll = k % 8 + 1, extras = k / 8;
  if (sushi) sushi->sprite.Set(PathText::Of("Restaurant4/Up1/sushi-", roll));
  if (wasabi) wasabi->gameObject()->SetActive(extras == 1 || extras == 3);
  if (ginger) ginger->gameObject()->SetActive(extras == 2 || extras == 3);
}

}  // namespace ze
