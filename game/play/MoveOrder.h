#pragma once
// The served-dish icon of the burger, burrito, donut and seafood restaurants: takes the
// picture of its dish at the current upgrade levels, then flies to the order bubble.
#include <string>

#include "engine/res/Assets.h"
#include "game/play/DishFlight.h"

namespace ze {

class MoveOrder : public DishFlight {
 public:
  int idFood = 0;
  void OnEnable() override;
  // Sprite path of a dish id at level `level`; "" keeps the template's picture.
  static PathText PictureOf(int level, int id);
};

}  // namespace ze
