/*
 * Offers a DragButton2 station's FoodID to the base class with the table of topping reveals.
 */
#include "game/ui/AnimationNewMaterial2.h"

#include "game/kitchen/DragButton2.h"

namespace ze {

void AnimationNewMaterial2::Start() {
  DragButton2* button = GetComponent<DragButton2>();
  if (!button) return;
  using K = DragButton2::FoodKind;
  // The leading number picks FoodID1 or FoodID2, so a level with FoodID2 equal to 3 reveals
  // Strawberry.
  ChooseReveal({{1, 2, int(K::DonutTopping1), "OpenDonutTopping1"},
                {1, 3, int(K::DonutTopping2), "OpenDonutTopping2"},
                {1, 4, int(K::DonutTopping3), "OpenDonutTopping3"},
                {2, 2, int(K::Topping1), "OpenTopping1"},
                {2, 3, int(K::Strawberry), "OpenStrawberry"},
                {2, 4, int(K::Topping2), "OpenTopping2"},
                {2, 5, int(K::Chocolate), "OpenChocolate"},
                {2, 6, int(K::Topping3), "OpenTopping3"}},
               button->FoodID);
}

}  // namespace ze
