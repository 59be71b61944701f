/*
 * Turns upgrade levels into picture indices, copied at the call, so Compute must run again after
 * an upgrade.
 */
#include "game/play/IndexUpgrade.h"

#include "game/core/GameSetting.h"

namespace ze {

void IndexUpgrade::Compute() {
  using S = GameSetting;
  // Levels 0 and 1 give 1; 2 and above give 2.
  auto two = [](int up) { return up < 2 ? 1 : 2; };
  indexDonutTop1 = two(S::DonutTopping1Up);
  indexDonutTop2 = two(S::DonutTopping2Up);
  indexDonutTop3 = two(S::DonutTopping3Up);
  indexTop1 = S::Topping1Up;  // the first topping has a picture per level
  indexTop2 = two(S::Topping2Up);
  indexTop3 = two(S::Topping3Up);
  indexVanilla = two(S::VanillaUp);
  indexStraw = two(S::StrawberryUp);
  indexChocolate = two(S::ChocolateUp);
}

}  // namespace ze
