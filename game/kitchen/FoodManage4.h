#pragma once
// Set-up of the sushi kitchen at level start: the trays the level's sushi and soup menu
// brings, lock marks over the rest, the machines' and plates' pictures of their upgrade
// levels, and the restaurant's tutorial while a new-ingredient lesson is pending.
// ItemLockDish hides the lock marks of the plates bought.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class FoodManage4 : public Component {
 public:
  static inline Ref<FoodManage4> instance;
  Ref<GameObject> tuna, salmon, avocado, wasabi, ginger, onion, seaweed, boxSeaweed, plate, MachineSushi,
      MachineSoup, lockSalmon, lockAvocado, lockWasabi, lockGinger, lockOnion, lockSoup, lockSeaweed;

  void OnEnable() override;
  void Start() override;
};

class ItemLockDish : public Component {
 public:
  std::vector<Ref<GameObject>> itemLockBurrito;  // entry i covers plate i + 1 of the first line
  std::vector<Ref<GameObject>> itemLockTaco;     // entry i covers plate i of the second line
  void Start() override;
};

}  // namespace ze
