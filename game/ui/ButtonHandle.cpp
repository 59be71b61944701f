/*
 * Press and release each start a 0.2 s scale tween on the button's own transform, to 0.95 and back
 * to exactly 1, so the resting scale is taken to be one.
 */
#include "game/ui/ButtonHandle.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"

namespace ze {

void ButtonHandle::Start() { button_ = GetComponent<Button>(); }

void ButtonHandle::OnPointerDown(const PointerEvent&) {
  Tweens::Scale(transform(), Vector3{kPressed, kPressed, kPressed}, kTime).SetUnscaled();
}

void ButtonHandle::OnPointerUp(const PointerEvent&) { Tweens::Scale(transform(), Vector3::One(), kTime).SetUnscaled(); }

}  // namespace ze
