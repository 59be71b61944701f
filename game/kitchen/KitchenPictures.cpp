/*
 * Sets an image from the row matching the current restaurant or from a sprite member of the
 * seventh manager, leaving it untouched when neither applies.
 */
#include "game/kitchen/KitchenPictures.h"

#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/kitchen/FoodManager7.h"
#include "game/kitchen/KitchenSlots.h"

namespace ze::kitchen {

int Restaurant() { return GameSetting::RestaurantOfLevel(GameSetting::Num_Levels); }

void SetByRestaurant(Image* img, std::initializer_list<BandPicture> rows) {
  const int r = Restaurant();
  for (const BandPicture& p : rows)
    if (p.restaurant == r && img) {
      // The matching row's level pointer is read without a test, so it must be set.
      img->sprite.Set(Picture(p.folder, *p.level, p.name));
      return;
    }
}

void FromManager7(Image* img, Sprite FoodManager7::*field) {
  FoodManager7* m = FoodManager7::intance.get();
  if (img && m && !(m->*field).path.empty()) img->sprite = m->*field;
}

}  // namespace ze::kitchen
