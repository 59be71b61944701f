#pragma once
// The pizza kitchen's station manager; so far the double-coin badge of its chicken plates.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class FoodManager6 : public Component {
 public:
  static inline Ref<FoodManager6> instance;
  std::vector<Ref<GameObject>> chickenPlates;
  void Awake() override { instance = this; }
  // Shows the coin badge (first child) of the first ChickenMachineUp chicken plates.
  void ActiveDoubleCoin();
};

}  // namespace ze
