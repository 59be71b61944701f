#pragma once
// Set-up of the burger kitchen at level start: the stations of the level's menu, the lock
// marks over plates not owned yet, and (until level 9's panel was seen) the tutorial panel.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class FoodManage : public Component {
 public:
  static inline Ref<FoodManage> instance;
  Ref<GameObject> Lectuce, Chesse, Tuongca, _hotdog1, hotdog2, Potato, Machine, Tomato;
  Ref<GameObject> _lockDish3, _lockDish5;  // optional

  void OnEnable() override;

 private:
  bool shownOnce_ = false;
};

}  // namespace ze
