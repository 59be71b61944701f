#pragma once
// Pictures several kitchens share, picked by the restaurant of the level being played and
// the player's upgrade level of the item.
#include <initializer_list>
#include <string>

#include "engine/res/Assets.h"

namespace ze {

class FoodManager7;
class Image;

namespace kitchen {

// A picture by restaurant: folder, the item's upgrade level and the name.
struct BandPicture {
  int restaurant;
  const char* folder;
  int* level;
  const char* name;
};
// The restaurant (1..7) of the level being played.
int Restaurant();
// Sets the row of the current restaurant; other restaurants keep their picture.
void SetByRestaurant(Image* img, std::initializer_list<BandPicture> rows);
// A picture the seventh restaurant's manager supplies; nothing when the manager or that
// picture is absent.
void FromManager7(Image* img, Sprite FoodManager7::*field);

}  // namespace kitchen
}  // namespace ze
