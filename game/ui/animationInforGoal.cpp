/*
 * Chains three absolute scale steps of 0.2 s on each enable, 1.1 then 0.9 then 1 in x and y, so
 * the pop lasts 0.6 s.
 */
#include "game/ui/animationInforGoal.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"

namespace ze {

void animationInforGoal::OnEnable() {
  Tweens::MakeSequence(gameObject())
      .Append(Tweens::Scale(transform(), Vector3{1.1f, 1.1f, 0}, 0.2f).SetEase(Ease::OutBack))
      .Append(Tweens::Scale(transform(), Vector3{0.9f, 0.9f, 0}, 0.2f).SetEase(Ease::OutBack))
      .Append(Tweens::Scale(transform(), Vector3{1, 1, 0}, 0.2f).SetEase(Ease::OutBack));
}

}  // namespace ze
