/*
 * Offers a DragButton4 station's FoodID to the base class, with rows tested against FoodID1 for
 * the first four items and FoodID2 for soup and onion.
 */
#include "game/ui/AnimationNewMaterial4.h"

#include "game/kitchen/DragButton4.h"

namespace ze {

void AnimationNewMaterial4::Start() {
  DragButton4* button = GetComponent<DragButton4>();
  if (!button) return;
  using K = DragButton4::Kind;
  ChooseReveal({{1, 3, int(K::Salmon), "OpenSalmon"},
                {1, 4, int(K::Ginger), "OpenGinger"},
                {1, 5, int(K::Avocado), "OpenAvocado"},
                {1, 6, int(K::Seaweed), "OpenSeaweed"},
                {2, 1, int(K::PanSoup), "OpenSoup"},
                {2, 2, int(K::Onion), "OpenOnion"}},
               int(button->FoodID));
}

}  // namespace ze
