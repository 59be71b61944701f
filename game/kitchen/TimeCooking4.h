#pragma once
// Cooking clock of the sushi kitchen: rice cooker, soup machine and tea cups. No warning
// and no burn: when a run ends the clock hands over to the machine's finishing component.
#include "game/kitchen/CookingClock.h"

namespace ze {

class CookTea;

class TimeCooking4 : public CookingClock {
 public:
  enum FoodOption { Sushi = 0, Soup = 1, Tea = 2 };
  Ref<CookTea> cookTeaControl;  // a tea clock: its cup's brewing
  static const ClockTable& Table();

 protected:
  const ClockTable& table() const override { return Table(); }
};

}  // namespace ze
