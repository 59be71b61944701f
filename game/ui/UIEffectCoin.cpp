/*
 * Bends a coin's straight flight by moving two transforms at once: the parent goes linearly to the
 * target while the coin swings in local x. Without a target or a parent, Start does nothing and
 * the coin stays.
 */
#include "game/ui/UIEffectCoin.h"

#include "engine/anim/Tweens.h"

namespace ze {

void UIEffectCoin::Swing(Transform* coin, float targetX, float time) {
  // A target exactly level with the coin counts as lying to the left.
  float out = targetX > coin->position().x ? kSwing : -kSwing;
  // With time = 2 the coin swings out for 0.5 s, then returns from 0.5 s to 2 s, so it is back at
  // 0 just as the parent lands.
  Tweens::LocalMoveX(coin, out, time * 0.25f).SetEase(Ease::OutQuart);
  Tweens::LocalMoveX(coin, 0, time * 0.75f).SetDelay(time * 0.25f).SetEase(Ease::InCubic);
}

void UIEffectCoin::Start() {
  GameObject* target = _target.get();
  Transform* travel = transform()->parent();
  if (!target || !travel) return;
  Ref<GameObject> traveller(travel->gameObject());
  Tweens::Move(travel, target->transform()->position(), time).SetEase(Ease::Linear).OnComplete([traveller] {
    if (traveller) GameObject::Destroy(traveller.get());
  });
  Swing(transform(), target->transform()->position().x, time);
}

}  // namespace ze
