#pragma once
// The pause before the level-won screen: stops further end-of-level judgement and
// shows gameWin 4 s after its first frame.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class AnimationWin : public Component {
 public:
  Ref<GameObject> gameWin;
  Ref<GameObject> effectLeft, effectRight;  // laid out beside it; not driven
  static constexpr float kDelay = 4;

  void Start() override;
};

}  // namespace ze
