#include "game/play/SushiOrder.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include <string>

namespace ze {

void SushiOrder::Start() {
  using S = GameSetting;
  int d = S::Dish_Bugger_Num == 4 ? 3 : S::Dish_Bugger_Num;
  if (dish) dish->sprite = {"Restaurant4/Up" + std::to_string(d) + "/dish-sushi"};
  if (wasabi) wasabi->sprite = {"Restaurant4/Up" + std::to_string(S::WasabiUp) + "/wasabi"};
  if (ginger) ginger->sprite = {"Restaurant4/Up" + std::to_string(S::GingerUp) + "/ginger"};
  if (numSushi < 1 || numSushi > 32) return;
  int k = numSushi - 1, roll = k % 8 + 1, extras = k / 8;
  if (sushi) sushi->sprite = {"Restaurant4/Up1/sushi-" + std::to_string(roll)};
  if (wasabi) wasabi->gameObject()->SetActive(extras == 1 || extras == 3);
  if (ginger) ginger->gameObject()->SetActive(extras == 2 || extras == 3);
}

}  // namespace ze
