/*
 * Plays a half-second zoom on each enable; InBack dips slightly before growing, and OutBack
 * overshoots slightly before settling at 1.
 */
#include "game/ui/ZoomImage.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"

namespace ze {

void ZoomImage::OnEnable() {
  Tweens::MakeSequence(gameObject())
      .Append(Tweens::Scale(transform(), Vector3{1.05f, 1.05f, 1}, 0.25f).SetEase(Ease::InBack))
      .Append(Tweens::Scale(transform(), Vector3{1, 1, 1}, 0.25f).SetEase(Ease::OutBack));
}

}  // namespace ze
