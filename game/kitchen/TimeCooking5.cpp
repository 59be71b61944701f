// The seafood kitchen's clock table: a fish never burns in the restaurant's tutorial, shrimp
// does; shrimp cooks a quarter of its time under fast-cook; the soup machine's picture
// shows both its levels.
#include "game/kitchen/TimeCooking5.h"

#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/flow/TutorialRestaurant1.h"
#include "game/kitchen/DragButton5.h"
#include "game/kitchen/KitchenStation.h"

namespace ze {

namespace {
using S = GameSetting;
using L = SlotLine;
using K = KitchenStation;
void SetTutorialStep(int n) { TutorialRestaurant1::SetStep(n); }
void MachineIdle(CookingClock& c) {
  if (c.img) c.img->sprite.Set(DragButton5::MachinePicture());
}
ClockKind SoupMachine() {
  ClockKind k;
  k.option = TimeCooking5::Machine;
  k.role = ClockKind::Machine;
  k.finish = &MachineIdle;
  return k;
}
}  // namespace

const ClockTable& TimeCooking5::Table() {
  static const ClockTable t{
      "restaurant5/Up",
      {
          {Meat, ClockKind::PanItem, L::RoundPan, "Fish", &K::MeatCompletel, "cook-fish", "fire-fish",
           "music/meat_burn", &S::FishUp, 0.5f, true, 27},
          {Sucsage, ClockKind::PanItem, L::SquarePan, "Shrimp", &K::SucsageComplete, "cook-shrimp", "fire-shrimp",
           "Music/hotdog_burn", &S::ShrimpUp, 0.25f},
          {Coke, ClockKind::Drink},
          SoupMachine(),
      },
      9, "soda", &S::Soda3Up, 8, 9,
      10, "", &S::SoupMachineUp,
      &TutorialRestaurant1::isTutorial, &SetTutorialStep, &TutorialRestaurant1::CurrentStep,
      true, true, nullptr, true, false, true, true, false, false,
  };
  return t;
}

}  // namespace ze
