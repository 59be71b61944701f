/*
 * Both buttons play the closing sound and share one shrink tween, whose completion destroys the
 * popup.
 */
#include "game/ui/CommingSoon.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "game/ui/SoundManager.h"

namespace ze {

void CommingSoon::ScaleOutAndDestroy() {
  // The callback tests this Ref, so a popup removed during the 0.2 s is not destroyed again.
  Ref<GameObject> obj(gameObject());
  Tweens::Scale(transform(), Vector3::Zero(), kCloseTime).SetEase(Ease::InBack).SetUnscaled().OnComplete([obj] {
    if (obj) GameObject::Destroy(obj.get());
  });
}

void CommingSoon::Click_closeBTN() {
  SoundManager::instance()->SoundButtonClosed();
  ScaleOutAndDestroy();
}

void CommingSoon::ClickOK_btn() {
  ScaleOutAndDestroy();
  SoundManager::instance()->SoundButtonClosed();
}

}  // namespace ze
