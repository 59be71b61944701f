#pragma once
// Served-dish flight of the sandwich kitchen: the shared flight; a donut, soda or soup flies
// with the kitchen's own picture of it (the served donut as fried), sandwiches with their
// layered template.
#include "game/play/DishFlight.h"

namespace ze {

class MoveOrder7 : public DishFlight {
 public:
  int idFood = 0;
  void OnEnable() override;
};

}  // namespace ze
