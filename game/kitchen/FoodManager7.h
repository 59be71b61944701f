#pragma once
// The sandwich kitchen's set-up; so far the pictures level play reads. Its sprite loader
// supplies nothing yet, so the layer pictures stay empty.
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/res/Assets.h"

namespace ze {

class FoodManager7 : public Component {
 public:
  static inline Ref<FoodManager7> intance;
  Sprite sodaMachine, diskDonut, soda0, soda1, donutDone, soup;
  Sprite meat, salad, cheese, tomato, subway, topSW, dishSubway;
  void Awake() override { intance = this; }
};

}  // namespace ze
