/*
 * Builds the sprite path of a served dish from the level, the dish id and the upgrade levels, and
 * puts it on the object's image when that is enabled. PictureOf rejects ids outside 1..18, then
 * picks a rule by level band (up to 30, 70, 160, and above), since the same id can stand for
 * different dishes in different bands. IceCream composes its path from flavour and step, while
 * Dish asks DishChooser.
 */
#include "game/play/MoveOrder.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/play/DishChooser.h"
#include "game/play/IndexUpgrade.h"

namespace ze {

namespace {
using S = GameSetting;

PathText IceCream(int id) {
  // Ids run from 6 in blocks of four steps per flavour: id 13 gives k = 7, flavour 1, step 3,
  // hence a path ending in "/ice-strawberry-4".
  int k = id - 6, flavour = k / 4, step = k % 4;
  static const char* const names[3] = {"/ice-vanilla-", "/ice-strawberry-", "/ice-chocolate-"};
  const int index[3] = {IndexUpgrade::indexVanilla, IndexUpgrade::indexStraw, IndexUpgrade::indexChocolate};
  PathText p = PathText::Of("Restaurant3/Cream/Waffle", S::CreamUp);
  if (step == 0)
    p << "/icreamSource" << index[flavour];
  else
    p << "/icream" << index[flavour] << IndexUpgrade::indexTop1 << IndexUpgrade::indexTop2;
  p << names[flavour] << (step + 1);
  return p;
}

// A dish's picture, from the level's prepared table when it is that restaurant's.
PathText Dish(int restaurant, int family, int id) {
  if (restaurant == S::RestaurantOfLevel(S::Num_Levels)) return PathText::Of(DishChooser::SpriteView(restaurant, family, id));
  return PathText::Of(DishChooser::SpriteOf(restaurant, family, id));
}
}  // namespace

PathText MoveOrder::PictureOf(int level, int id) {
  if (id < 1 || id > 18) return PathText();
  if (level <= 30) {
    if (id <= 5) return PathText::Of("restaurant0/up", S::BurgerUp, "/burger", id);
    if (id == 7) return PathText::Of("restaurant0/up", S::HotdogUp, "/hd7");
    if (id == 8) return PathText::Of("restaurant0/up", S::SodaUp, "/soda");
    if (id == 9) return PathText::Of("restaurant0/up", S::FriedUp, "/fried");
    return PathText();
  }
  if (level <= 70) {
    if (id <= 5) return PathText::Of("Restaurant2/Up1/burrito_", id);
    switch (id) {
      case 6: return PathText::Of("Restaurant2/Up", S::BurritoUp, "/burrito_6");
      case 7: return PathText::Of("Restaurant2/Up1/taco_1");
      case 8: return PathText::Of("Restaurant2/Up1/taco_2");
      case 9:
      case 10:
      case 11: return PathText::Of("Restaurant2/Up", S::TacoUp, "/taco_", id - 6);
      case 13: return PathText::Of("Restaurant2/Up", S::NachoUp, "/nacho");
    }
    return PathText();
  }
  // This test must come before IceCream: 18 would give k = 12 and flavour 3, past the end of the
  // three names.
  if (id == 18) return PathText::Of("Restaurant3/Up", S::CoffeUp, "/coffee-finish");
  if (level <= 160) {
    if (id <= 5) return Dish(3, 0, id);
    return IceCream(id);
  }
  if (id <= 4) return Dish(5, 0, id);
  if (id <= 8) return Dish(5, 1, id);
  if (id == 9) return PathText::Of("restaurant5/Up", S::Soda3Up, "/soda");
  if (id == 10) return PathText::Of("restaurant5/Up", S::SoupUp2, "/soup");
  return IceCream(id);
}

void MoveOrder::OnEnable() {
  const PathText path = PictureOf(S::Num_Levels, idFood);
  // No picture is known for some ids, such as 6 at level 30; the image then keeps the one it has.
  if (path.view().empty()) return;
  if (auto* img = gameObject()->GetComponent<Image>()) img->sprite.Set(path);
}

}  // namespace ze
