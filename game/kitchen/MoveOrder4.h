#pragma once
// Served-dish flight of the sushi kitchen: the shared flight; the template's own picture
// component draws the dish.
#include "game/play/DishFlight.h"

namespace ze {

class MoveOrder4 : public DishFlight {};

}  // namespace ze
