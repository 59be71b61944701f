#pragma once
// Served-dish flight of the sandwich kitchen: the shared flight; the template's own picture
// component draws the dish.
#include "game/play/DishFlight.h"

namespace ze {

class MoveOrder7 : public DishFlight {};

}  // namespace ze
