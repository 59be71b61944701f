#pragma once
// Cooking clock of the donut and ice-cream kitchen: donuts in the fryers, cone batches in
// the cooker (each with its burn countdown) and the coffee cups.
#include "game/kitchen/CookingClock.h"

namespace ze {

class TimeCooking2 : public CookingClock {
 public:
  enum FoodOption { Donut = 0, Cream = 1, Coke = 2, Machine = 3 };
  static const ClockTable& Table();

 protected:
  const ClockTable& table() const override { return Table(); }
};

}  // namespace ze
