#pragma once
// The seven layers of a sandwich picture, shared by the order picture and the plate,
// and the fillings of sandwich ids 1..7.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class SandwichLayers : public Component {
 public:
  Ref<GameObject> meat1, meat2, salad, tomato, cheese, topSW, subway;
 protected:
  // Layer sprites from the sandwich kitchen's picture set, when it exists.
  void TakeKitchenSprites();
};

// Filling bits of a sandwich.
inline constexpr int kSandwichSalad = 1, kSandwichCheese = 2, kSandwichTomato = 4;
// Fillings of sandwich ids 1..7 as filling bits, -1 for other ids.
int SandwichFillings(int id);

}  // namespace ze
