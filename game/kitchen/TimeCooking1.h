#pragma once
// Cooking clock of the burrito and taco kitchen.
#include "game/kitchen/CookingClock.h"

namespace ze {

class TimeCooking1 : public CookingClock {};

}  // namespace ze
