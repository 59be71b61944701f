#pragma once
// Cooking clock of the fish and shrimp kitchen: fish and shrimp in their pans (each with its
// burn countdown), the soda glasses and the soup machine.
#include "game/kitchen/CookingClock.h"

namespace ze {

class TimeCooking5 : public CookingClock {
 public:
  enum FoodOption { Meat = 0, Sucsage = 1, Coke = 2, Machine = 3 };
  static const ClockTable& Table();

 protected:
  const ClockTable& table() const override { return Table(); }
};

}  // namespace ze
