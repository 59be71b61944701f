#pragma once
// The flight of a served dish's icon to its entry in the customer's order bubble: a
// holder "Parent" carries it there in 0.65 s while the icon hops and pulses; then the
// icon goes and the holder waits, hidden, for the next flight.
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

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
  // One property of the flight from its start to its end, played as a tween of its own
  // would play it: the same sums of frame time, the same curve, the same landing.
  struct Leg {
    float delay = 0, duration = 0;
    Ease ease = Ease::Linear;
    bool relative = false, started = false, done = false;
    int dims = 1;
    float delayElapsed = 0;
    double elapsed = 0;
    float input[3] = {}, start[3] = {}, change[3] = {}, end[3] = {};
  };
  enum { kHolderMove, kHop, kDrop, kGrow, kShrink, kLegs };
  static GameObject* TakeHolder(Transform* parent);
  void Land();
  void Fly(float dt);
  void Read(int leg, float* out) const;
  void Write(int leg, const float* in);
  Ref<GameObject> holder_;
  Leg legs_[kLegs];
  TweenHandle clock_;
  bool landed_ = false;
};

}  // namespace ze
