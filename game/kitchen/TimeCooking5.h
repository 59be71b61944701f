#pragma once
// Cooking clock of the seafood kitchen.
#include "game/kitchen/CookingClock.h"

namespace ze {

class TimeCooking5 : public CookingClock {};

}  // namespace ze
