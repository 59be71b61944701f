#pragma once
// A star or coin on the first child of a flight template: the template's root flies
// to _target in `time` seconds while the star swings out sideways and back; on
// arrival the star's picture hides and the target pulses. Scaled time.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class StarEffect : public Component {
 public:
  Ref<GameObject> _target;
  float speed = 0;
  float time = 1;

  void Start() override;

 private:
  Routine Arrive();
};

}  // namespace ze
