/*
 * Builds scale and slide sequences from tweens: Start loops a two-step squash without end, while
 * both public helpers pass their fixed duration to Slide.
 */
#include "game/ui/TweenAnimation.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"

namespace ze {

void TweenAnimation::Start() {
  // One cycle lasts 1.2 s. The scales are absolute, so an object of another size is drawn to about
  // 1.
  Tweens::MakeSequence(gameObject())
      .Append(Tweens::Scale(transform(), Vector3{0.98f, 1.03f, 1}, 0.6f))
      .Append(Tweens::Scale(transform(), Vector3{1.02f, 0.98f, 1}, 0.6f))
      .SetLoops(-1);
}

void TweenAnimation::Slide(GameObject* target, float seconds) {
  if (!target) return;
  Transform* t = target->transform();
  // y and z keep the scale read here, but x ends at 1 whatever it was. With a 0.3 s slide the
  // whole sequence takes 0.7 s.
  Vector3 s = t->localScale();
  Tweens::MakeSequence(target)
      .Append(Tweens::LocalMoveX(t, 0, seconds).SetEase(Ease::OutCubic))
      .Append(Tweens::Scale(t, Vector3{0.98f, s.y, s.z}, 0.2f))
      .Append(Tweens::Scale(t, Vector3{1, s.y, s.z}, 0.2f));
}

void TweenAnimation::MoveXToCenter(GameObject* target, float) { Slide(target, 0.3f); }

void TweenAnimation::MoveX(GameObject* target, float) { Slide(target, 0.4f); }

}  // namespace ze
