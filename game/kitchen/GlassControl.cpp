/*
 * Gives a drink machine's glass its empty picture, looked up by restaurant and upgrade level at
 * every enabling.
 */
#include "game/kitchen/GlassControl.h"

#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/kitchen/FoodManager7.h"
#include "game/kitchen/KitchenPictures.h"

namespace ze {

namespace {
using S = GameSetting;
}  // namespace

void GlassControl::OnEnable() {
  Image* img = imageGlass.get();
  kitchen::SetByRestaurant(img, {{1, "restaurant0/up", &S::SodaUp, "glass0"},
                                 {3, "Restaurant3/Up", &S::CoffeUp, "coffee-empty"},
                                 {4, "Restaurant4/Up", &S::TeaUp, "tea-empty"},
                                 {5, "restaurant5/Up", &S::Soda3Up, "glass0"},
                                 {6, "Restaurant6/Up", &S::SodaPizzaUp, "glass0"}});
  if (shownOnce_) return;
  shownOnce_ = true;
  // The sandwich kitchen begins at level 281; its glass comes from FoodManager7's loaded sprites
  // and is set at the first enabling only.
  if (S::Num_Levels > 280) kitchen::FromManager7(img, &FoodManager7::soda0);
}

}  // namespace ze
