// The burrito and taco kitchen's clock table: grills with their second (cheese) stage,
// meat pans, the soda glasses (the burger glass picture) and the nacho machine.
#include "game/kitchen/TimeCooking1.h"

#include "game/core/GameSetting.h"
#include "game/flow/TutorialRes2.h"
#include "game/kitchen/KitchenStation.h"

namespace ze {

namespace {
using S = GameSetting;
using L = SlotLine;
using K = KitchenStation;
void SetTutorialStep(int n) { TutorialRes2::SetStep(n); }
}  // namespace

const ClockTable& TimeCooking1::Table() {
  static const ClockTable t{
      "Restaurant2/Up",
      {
          {Burrito, ClockKind::PanItem, L::RoundPan, "Burrito", &K::BurritoComplete, "Restaurant2/burrito_2",
           "Restaurant2/burrito_burn", "music/meat_burn", nullptr, 0.5f, false, 3, &K::CheeseComplete,
           "Restaurant2/burrito_6", "Restaurant2/burrito_burn2", 2, 5, true},
          {Meat, ClockKind::PanItem, L::SquarePan, "Meat", &K::MeatCompletel, "Restaurant2/meat_2",
           "Restaurant2/meat_3", "Music/hotdog_burn", nullptr, 0.5f, true, 12},
          {Coke, ClockKind::Drink, L::RoundPan, "", nullptr, "", "", "", nullptr, 1.f},
          {MachineNacho, ClockKind::Machine},
      },
      // The glasses serve as this restaurant's soda (dish 12), which its orders ask for.
      12, "soda", &S::SodaUp, -1, -1,
      13, "", &S::MachineNachoUp,
      &TutorialRes2::isTutorial, &SetTutorialStep, &TutorialRes2::CurrentStep,
      false, false, "restaurant0/up", false, true, false, true, true,
  };
  return t;
}

}  // namespace ze
