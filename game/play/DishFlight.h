#pragma once
// The flight of a served dish's icon to its entry in the customer's order bubble: a
// holder "Parent" carries it there in 0.65 s while the icon hops and pulses; then the
// icon goes and the holder waits, hidden, for the next flight.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class GameObject;

class DishFlight : public Component {
 public:
  Ref<Transform> _target;
  bool isRandomFly = false;  // set for fish and shrimp; the flight does not read it
  void Start() override;
  void OnDestroy() override;
  float flightSeconds = 0.65f;

  // Makes `count` holders ahead (at level start), so that a flight taking off builds
  // nothing. They wait, inactive, under one root of the active scene and go with it.
  static void PrepareHolders(int count);
  static int PreparedHolders();

 private:
  static GameObject* TakeHolder(Transform* parent);
  void Land();
  Ref<GameObject> holder_;
  bool landed_ = false;
};

}  // namespace ze
