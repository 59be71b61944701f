#pragma once
// Cooking clock of the burrito and taco kitchen: burritos on the grills (grilling, then
// the cheese melting, each with its burn countdown), meat in the pans, the soda glasses
// and the nacho machine.
#include "game/kitchen/CookingClock.h"

namespace ze {

class TimeCooking1 : public CookingClock {
 public:
  enum FoodOption { Burrito = 0, Meat = 1, Coke = 2, Machine = 3, MachineNacho = 4 };
  int idClock = 0;               // a grill clock's grill index
  AudioClip sound_burrito_cheese;  // the melting sound the cheese tray starts on this clock
  static const ClockTable& Table();

 protected:
  const ClockTable& table() const override { return Table(); }
};

}  // namespace ze
