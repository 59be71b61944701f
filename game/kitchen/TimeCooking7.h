#pragma once
// Cooking clock of the sandwich kitchen.
#include "game/kitchen/CookingClock.h"

namespace ze {

class TimeCooking7 : public CookingClock {};

}  // namespace ze
