/*
 * Both close methods run the same shrink tween and differ only in whether its completion hides or
 * destroys the object. OnEnable grows from the current scale, so a popup hidden at zero grows
 * back.
 */
#include "game/ui/ClosePopup.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "game/ui/SoundManager.h"

namespace ze {

void ClosePopup::OnEnable() { Tweens::Scale(transform(), Vector3::One(), kTime).SetEase(Ease::OutBack).SetUnscaled(); }

void ClosePopup::ScaleOut(bool destroy) {
  // Held as a Ref because the popup may be destroyed before the tween ends.
  Ref<GameObject> obj(gameObject());
  Tweens::Scale(transform(), Vector3::Zero(), kTime).SetEase(Ease::InBack).SetUnscaled().OnComplete([obj, destroy] {
    if (!obj) return;
    if (destroy) GameObject::Destroy(obj.get());
    else obj->SetActive(false);
  });
  SoundManager::instance()->SoundButtonClosed();
}

void ClosePopup::closePopup() { ScaleOut(false); }

void ClosePopup::closePopupNoads() { ScaleOut(true); }

}  // namespace ze
