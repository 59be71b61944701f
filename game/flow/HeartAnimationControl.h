#pragma once
// The map's heart-loss animation: when the map starts after a heart was lost, a heart
// flies out of the slot it left in the hearts row (child hearts + 3 of this object) and
// vanishes; the first time it also raises the map tutorial's lost-heart lesson.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/time/Routine.h"

namespace ze {

class HeartAnimationControl : public Component {
 public:
  static inline bool isHeartAnimation = false;  // play it at the next map start
  Ref<GameObject> heartAnimation;

  void Start() override;

 private:
  Routine Fly();
};

}  // namespace ze
