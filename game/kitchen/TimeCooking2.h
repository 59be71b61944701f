#pragma once
// Cooking clock of the donut kitchen.
#include "game/kitchen/CookingClock.h"

namespace ze {

class TimeCooking2 : public CookingClock {};

}  // namespace ze
