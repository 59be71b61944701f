/*
 * Uses an unscaled scale tween to 1 as its timer and destroys the object when that completes.
 */
#include "game/upgrades/DestroyEffectBuy.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"

namespace ze {

void DestroyEffectBuy::Start() {
  Ref<GameObject> self(gameObject());
  Tweens::Scale(transform(), 1.0f, kLife).SetUnscaled().OnComplete([self] {
    if (self) GameObject::Destroy(self);
  });
}

}  // namespace ze
