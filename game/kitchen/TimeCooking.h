#pragma once
// Cooking clock of the burger kitchen.
#include "game/kitchen/CookingClock.h"

namespace ze {

class TimeCooking : public CookingClock {};

}  // namespace ze
