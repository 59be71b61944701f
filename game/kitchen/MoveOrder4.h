#pragma once
// Served-dish flight of the sushi kitchen: the shared flight; soups and tea show the
// pictures of their upgrade levels, other dishes the picture their template brings.
#include "engine/res/Assets.h"
#include "game/play/DishFlight.h"

namespace ze {

class MoveOrder4 : public DishFlight {
 public:
  int idFood = 0;
  void OnEnable() override;
  // The picture of a soup (33, 34) or tea (35); "" for other ids.
  static PathText PictureOf(int id);
};

}  // namespace ze
