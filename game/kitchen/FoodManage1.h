#pragma once
// Set-up of the burrito and taco kitchen at level start: the topping trays, the taco line
// and the nacho machine of the level's menu, and the restaurant's tutorial panel while
// its last ingredient panel (the nacho machine's) is not seen.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class FoodManage1 : public Component {
 public:
  static inline Ref<FoodManage1> instance;
  Ref<GameObject> taco, meat, guacaole, chilli, yorgurt, MachineNacho, NachoTable, SaladTaco;

  void OnEnable() override;
  void Start() override;
};

}  // namespace ze
