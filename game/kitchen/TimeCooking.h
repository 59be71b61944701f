#pragma once
// Cooking clock of the burger kitchen: patty and sausage pans with their burn countdown,
// the soda glasses and the fryer.
#include "game/kitchen/CookingClock.h"

namespace ze {

class TimeCooking : public CookingClock {
 public:
  enum FoodOption { Meat = 0, Sucsage = 1, Coke = 2, Machine = 3 };
  static const ClockTable& Table();

 protected:
  const ClockTable& table() const override { return Table(); }
};

}  // namespace ze
