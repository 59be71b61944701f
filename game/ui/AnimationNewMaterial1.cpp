/*
 * Matches a DragButton1 station's FoodID against a table of menu rows; the base class then does
 * the waiting, popping and saving for the rows that hold.
 */
#include "game/ui/AnimationNewMaterial1.h"

#include "game/kitchen/DragButton1.h"

namespace ze {

void AnimationNewMaterial1::Start() {
  auto* button = GetComponent<DragButton1>();
  if (!button) return;
  using D = DragButton1;
  ChooseReveal({{1, 2, D::Guacaole, "OpenGuacaole"},
                {1, 3, D::Chilli, "OpenChilli"},
                {2, 1, D::Taco, "OpenTaco", Form::Pair},
                {2, 2, D::SaladTaco, "OpenSaladTaco"},
                {3, 1, D::MachineNacho, "OpenNacho", Form::Machine}},
               button->FoodID);
}

}  // namespace ze
