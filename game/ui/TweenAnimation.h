#pragma once
// Idle breathing of its object (scaled time, for as long as it lives) and the
// slide-in helpers of the item panels.
#include "engine/object/Component.h"

namespace ze {

class GameObject;

class TweenAnimation : public Component {
 public:
  void Start() override;
  // Slides local x to 0 (0.3 s, ease-out-cubic), then a small x squash; `unused` has no effect.
  static void MoveXToCenter(GameObject* target, float unused);
  // As MoveXToCenter with a 0.4 s slide.
  static void MoveX(GameObject* target, float unused);

 private:
  static void Slide(GameObject* target, float seconds);
};

}  // namespace ze
