/*
 * Animates the object's scale through short tween chains started by enable and pointer events.
 * Handlers that start a chain first call StopOwnTweens, so two chains never fight over the scale.
 * Chains that end at normal size run on into Idle, while the press and re-enter chains stop at
 * 0.88 and hold there.
 */
#include "game/ui/AnimationTest.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/sys/Log.h"

namespace ze {

void AnimationTest::StopOwnTweens() {
  // A pop-in still waiting out its delay must go too, or it would start on top of the new chain.
  CancelInvoke("PopIn");
  Tweens::Kill(gameObject());
}

void AnimationTest::Chain(std::initializer_list<Step> steps, bool thenIdle) {
  Sequence seq = Tweens::MakeSequence(gameObject());
  for (const Step& s : steps) seq.Append(Tweens::Scale(transform(), Vector3{s.x, s.y, 1}, s.seconds));
  if (thenIdle) {
    Ref<AnimationTest> self(this);
    seq.OnComplete([self] {
      if (AnimationTest* me = self.get()) me->Idle();
    });
  }
}

void AnimationTest::Idle() {
  // One breath takes 1.2 s and repeats until StopOwnTweens kills it.
  Tweens::MakeSequence(gameObject())
      .Append(Tweens::Scale(transform(), Vector3{0.98f, 1.03f, 1}, 0.6f))
      .Append(Tweens::Scale(transform(), Vector3{1.02f, 0.98f, 1}, 0.6f))
      .SetLoops(-1);
}

void AnimationTest::OnEnable() {
  // Zero scale keeps the object invisible during the 0.4 s before the pop-in.
  transform()->set_localScale(Vector3::Zero());
  StopOwnTweens();
  Ref<AnimationTest> self(this);
  Invoke("PopIn", kShowDelay, [self] {
    if (AnimationTest* me = self.get())
      me->Chain({{1.05f, 0.8f, 0.15f}, {0.9f, 1.05f, 0.07f}, {1.05f, 0.9f, 0.07f}, {1, 1, 0.07f}}, true);
  });
}

void AnimationTest::OnPointerDown(const PointerEvent&) {
  Log::Error("AnimationTest press");
  isPressed = true;
  transform()->set_localScale(Vector3::One());
  StopOwnTweens();
  Chain({{0.85f, 0.85f, 0.1f}, {0.88f, 0.88f, 0.05f}}, false);
}

// Needs no tween: a click plays the recovery, and leaving while pressed has already played it.
void AnimationTest::OnPointerUp(const PointerEvent&) {
  Log::Error("AnimationTest release");
  isPressed = false;
}

void AnimationTest::OnPointerEnter(const PointerEvent&) {
  if (!isPressed) return;
  Log::Error("AnimationTest enter");
  transform()->set_localScale(Vector3::One());
  StopOwnTweens();
  Chain({{0.8f, 0.8f, 0.1f}, {0.9f, 0.9f, 0.05f}, {0.88f, 0.88f, 0.05f}}, false);
}

void AnimationTest::OnPointerExit(const PointerEvent&) {
  if (!isPressed) return;
  StopOwnTweens();
  Chain({{1, 1, 0.1f}, {0.98f, 0.98f, 0.05f}, {1, 1, 0.05f}, {0.98f, 0.98f, 0.05f}, {1, 1, 0.05f}}, true);
}

void AnimationTest::OnPointerClick(const PointerEvent&) {
  Log::Error("AnimationTest tap");
  StopOwnTweens();
  Chain({{1, 1, 0.1f}, {0.98f, 0.98f, 0.05f}, {1, 1, 0.05f}, {0.98f, 0.98f, 0.05f}, {1, 1, 0.05f}}, true);
}

}  // namespace ze
