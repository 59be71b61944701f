/*
 * Start only schedules Enter, the end of Enter's slide starts Wobble, and Wobble's sequence
 * finishes with the slide to xEnd.
 */
#include "game/ui/EffectGameWin.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"

namespace ze {

void EffectGameWin::Start() {
  Invoke("Enter", kDelay, [this] { Enter(); });
}

void EffectGameWin::Enter() {
  // This 0.1 s squash runs alongside the 0.3 s slide below, so it is over before Wobble starts
  // scaling the same transform.
  Tweens::Scale(transform(), Vector3{1.4f, 0.75f, 1}, 0.1f).SetEase(Ease::OutQuad);
  Ref<EffectGameWin> self(this);
  Tweens::LocalMove(transform(), Vector3{float(xStart), float(y), 0}, 0.3f).SetEase(Ease::OutQuad).OnComplete([self] {
    if (EffectGameWin* me = self.get()) me->Wobble();
  });
}

void EffectGameWin::Wobble() {
  struct Pose {
    float x, y, t;
  };
  // Scale x, scale y and seconds of each pose, 8 * 0.2 + 0.3 = 1.9 s in all. The last pose repeats
  // the normal scale, which makes it a pause before the final slide.
  static constexpr Pose kPoses[] = {{0.8f, 1.5f, 0.2f}, {1.4f, 0.8f, 0.2f}, {1, 1, 0.2f},   {0.9f, 1.2f, 0.2f},
                                    {1, 1, 0.2f},       {1.1f, 0.9f, 0.2f}, {0.9f, 1.1f, 0.2f}, {1, 1, 0.2f},
                                    {1, 1, 0.3f}};
  Sequence seq = Tweens::MakeSequence(gameObject());
  for (const Pose& p : kPoses) seq.Append(Tweens::Scale(transform(), Vector3{p.x, p.y, 1}, p.t).SetEase(Ease::OutQuad));
  seq.Append(Tweens::LocalMove(transform(), Vector3{float(xEnd), float(y), 0}, 0.4f).SetEase(Ease::OutQuad));
}

}  // namespace ze
