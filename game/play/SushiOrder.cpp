#include "game/play/SushiOrder.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include <string>

namespace ze {

void SushiOrder::Start() {
  using S = GameSetting;
  int d = S::Dish_Bugger_Num == 4 ? 3 : S::Dish_Bugger_Num;
  auto up = [](int level, const char* name) {
    PathText p;
    p << "Restaurant4/Up" << level << "/" << name;
    return p;
  };
  if (dish) dish->sprite.Set(up(d, "dish-sushi"));
  if (wasabi) wasabi->sprite.Set(up(S::WasabiUp, "wasabi"));
  if (ginger) ginger->sprite.Set(up(S::GingerUp, "ginger"));
  if (numSushi < 1 || numSushi > 32) return;
  int k = numSushi - 1, roll = k % 8 + 1, extras = k / 8;
  if (sushi) {
    PathText p;
    p << "Restaurant4/Up1/sushi-" << roll;
    sushi->sprite.Set(p);
  }
  if (wasabi) wasabi->gameObject()->SetActive(extras == 1 || extras == 3);
  if (ginger) ginger->gameObject()->SetActive(extras == 2 || extras == 3);
}

}  // namespace ze
