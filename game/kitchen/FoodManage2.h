#pragma once
// Set-up of the donut and ice-cream kitchen at level start: the donut toppings and the
// ice-cream side of the level's menu with the pictures of their upgrade levels, and the
// restaurant's tutorial panel while its last topping panel is not seen.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class FoodManage2 : public Component {
 public:
  static inline Ref<FoodManage2> instance;
  Ref<GameObject> donutSource, donutTopping1, donutTopping2, donutTopping3, khayCream, vanilla, strawberry,
      chocolate, topping1, topping2, topping3;

  void OnEnable() override;
  void Start() override;
};

}  // namespace ze
