/*
 * On enable, picks the drink's sprite by restaurant: five from rows of folder, upgrade level and
 * name, the seventh from its manager.
 */
#include "game/kitchen/Soda.h"

#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/kitchen/FoodManager7.h"
#include "game/kitchen/KitchenPictures.h"

namespace ze {

namespace {
using S = GameSetting;
}  // namespace

void Soda::OnEnable() {
  // An image assigned in content wins; otherwise the object's own is looked up once and kept.
  if (!_image) _image = gameObject()->GetComponent<Image>();
  Image* img = _image.get();
  kitchen::SetByRestaurant(img, {{1, "restaurant0/up", &S::SodaUp, "soda"},
                                 {3, "Restaurant3/Up", &S::CoffeUp, "coffee-finish"},
                                 {4, "Restaurant4/Up", &S::TeaUp, "tea"},
                                 {5, "restaurant5/Up", &S::Soda3Up, "soda"},
                                 {6, "Restaurant6/Up", &S::SodaPizzaUp, "soda"}});
  // Restaurant 7 has no upgrade-level row above, so it is handled apart.
  if (kitchen::Restaurant() == 7) kitchen::FromManager7(img, &FoodManager7::soda1);
}

}  // namespace ze
