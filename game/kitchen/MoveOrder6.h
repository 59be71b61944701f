#pragma once
// Served-dish flight of the pizza kitchen: the shared flight; a soda or a chicken flies
// with the picture of its upgrade level, pizzas with their layered template.
#include "game/play/DishFlight.h"

namespace ze {

class MoveOrder6 : public DishFlight {
 public:
  int idFood = 0;
  void OnEnable() override;
};

}  // namespace ze
