#pragma once
// Cooking clock of the pizza kitchen.
#include "game/kitchen/CookingClock.h"

namespace ze {

class TimeCooking6 : public CookingClock {};

}  // namespace ze
