#pragma once
// The burrito and taco kitchen's set-up; so far the objects its unlock reveals pop.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class FoodManage1 : public Component {
 public:
  static inline Ref<FoodManage1> instance;
  Ref<GameObject> taco, meat, MachineNacho;
  void Awake() override { instance = this; }
};

}  // namespace ze
