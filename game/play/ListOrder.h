#pragma once
// One of the four order slots of a level: taken while a customer is assigned to it or
// its tip coins still lie there.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class ListOrder : public Component {
 public:
  static inline Ref<ListOrder> instance;  // the slot created last
  bool checkCus = false;
  Ref<GameObject> Coins;  // the slot's tip-coin pile
  void Awake() override { instance = this; }
  void OnEnable() override { checkCus = false; }
};

}  // namespace ze
