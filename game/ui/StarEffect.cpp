/*
 * Moves the parent in a straight line and swings this object within it, both over the same time,
 * while a coroutine waits equally long for the arrival. Without a target nothing starts.
 */
#include "game/ui/StarEffect.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Image.h"
#include "game/ui/UIEffectCoin.h"

namespace ze {

void StarEffect::Start() {
  GameObject* target = _target.get();
  if (!target) return;
  if (Transform* travel = transform()->parent())
    Tweens::Move(travel, target->transform()->position(), time).SetEase(Ease::Linear);
  UIEffectCoin::Swing(transform(), target->transform()->position().x, time);
  StartCoroutine(Arrive());
}

Routine StarEffect::Arrive() {
  co_await WaitForSeconds{time};
  if (Image* img = GetComponent<Image>()) img->set_enabled(false);
  // Looked up again because the target may have gone during the flight. The pulse lasts 0.2 + 0.3
  // + 0.3 = 0.8 seconds.
  if (GameObject* target = _target.get()) {
    Tweens::MakeSequence(target)
        .Append(Tweens::Scale(target->transform(), Vector3{1.3f, 1.3f, 1.3f}, 0.2f).SetEase(Ease::OutExpo))
        .AppendInterval(0.3f)
        .Append(Tweens::Scale(target->transform(), Vector3::One(), 0.3f).SetEase(Ease::OutExpo));
  }
}

}  // namespace ze
