#pragma once
// Set-up of the fish and shrimp kitchen at level start: the toppings, the shrimp line and
// the soup machine of the level's menu, and the restaurant's tutorial while its last
// ingredient panel is not seen.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class FoodManager5 : public Component {
 public:
  static inline Ref<FoodManager5> instance;
  Ref<GameObject> shrimp, salad, lemond, mazine, lettuce, tray_mazine, tray_lettuce, machine;

  void OnEnable() override;
  void Start() override;
};

}  // namespace ze
