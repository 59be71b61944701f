// The burger kitchen's clock table: pan items with their pictures and burn sounds, the
// soda glass and the fryer.
#include "game/kitchen/TimeCooking.h"

#include "game/core/GameSetting.h"
#include "game/flow/TutorialController.h"
#include "game/kitchen/KitchenStation.h"

namespace ze {

namespace {
using S = GameSetting;
using L = SlotLine;
void SetTutorialStep(int n) { TutorialController::SetStep(n); }
}  // namespace

const ClockTable& TimeCooking::Table() {
  static const ClockTable t{
      "restaurant0/up",
      {
          {Meat, ClockKind::PanItem, L::RoundPan, "Meat", &KitchenStation::MeatCompletel, "meat2", "meat3",
           "Music/meat_burn", &S::MeatUp, 0.5f, true, 3},
          {Sucsage, ClockKind::PanItem, L::SquarePan, "Sausage", &KitchenStation::SucsageComplete, "sausage2",
           "sausage3", "Music/hotdog_burn", &S::SausageUp, 0.25f},
          {Coke, ClockKind::Drink},
          {Machine, ClockKind::Machine},
      },
      8, "soda", &S::SodaUp, 8, 9,
      9, "Machine0", &S::MachineUp,
      &TutorialController::isTutorial, &SetTutorialStep, &TutorialController::CurrentStep,
  };
  return t;
}

}  // namespace ze
