#pragma once
// Cooking clock of the sushi kitchen.
#include "game/kitchen/CookingClock.h"

namespace ze {

class TimeCooking4 : public CookingClock {};

}  // namespace ze
