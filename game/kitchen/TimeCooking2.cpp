// The donut kitchen's clock table: fryers, the cone cooker (the first restaurant's
// sausage pictures, its own animator and a burnt cooker picture) and the coffee cups.
#include "game/kitchen/TimeCooking2.h"

#include "game/core/GameSetting.h"
#include "game/flow/TutorialRes3.h"
#include "game/kitchen/KitchenStation.h"

namespace ze {

namespace {
using S = GameSetting;
using L = SlotLine;
using K = KitchenStation;
void SetTutorialStep(int n) { TutorialRes3::SetStep(n); }
std::string BurntCooker() {
  return "Restaurant3/Up" + std::to_string(S::Square_Pan_Num) + "/waffle-burn-" + std::to_string(S::CreamUp);
}
}  // namespace

const ClockTable& TimeCooking2::Table() {
  static const ClockTable t{
      "Restaurant3/Up",
      {
          {Donut, ClockKind::PanItem, L::RoundPan, "Donut", &K::MeatCompletel, "donut-cooking4", "donut-burn",
           "music/meat_burn", &S::DonutUp, 0.5f, true, 2, nullptr, "", "", 2, -1, false, nullptr, true},
          {Cream, ClockKind::PanItem, L::SquarePan, "Sausage", &K::SucsageComplete, "sausage2", "",
           "Music/hotdog_burn", &S::SausageUp, 0.5f, true, 7, nullptr, "", "", 2, -1, false, "restaurant0/up", false,
           "CreamOpen", &BurntCooker},
          {Coke, ClockKind::Drink},
      },
      18, "coffee-finish", &S::CoffeUp, -1, -1,
      17, "", &S::MachineUp,
      &TutorialRes3::isTutorial, &SetTutorialStep, &TutorialRes3::CurrentStep,
      false, true, nullptr, false, false, true, true, true,
  };
  return t;
}

}  // namespace ze
