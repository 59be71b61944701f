#pragma once
// Cooking clock of the sandwich kitchen: buns in the bread oven (they never burn during the
// first-day tutorial), donuts in the fryer (they do), the soup machine and the soda
// glasses. Its pictures come from the kitchen's set-up.
#include "game/kitchen/CookingClock.h"

namespace ze {

class TimeCooking7 : public CookingClock {
 public:
  enum FoodOption { Bun = 0, Donut = 1, Coke = 2, Machine = 3 };
  int IDClock = 0;  // a bread-oven clock's slot
  static const ClockTable& Table();

 protected:
  const ClockTable& table() const override { return Table(); }
  void OnCooked(const ClockKind& c) override;
  void OnBurnt(const ClockKind& c) override;
  void OnDrinkFull() override;
  void OnMachineDone() override;
};

}  // namespace ze
