/*
 * Grows the popup from nothing when it is enabled and shrinks it before switching it off.
 */
#include "game/upgrades/PopupInfoUpgrade.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "game/ui/SoundManager.h"

namespace ze {

void PopupInfoUpgrade::OnEnable() {
  transform()->set_localScale({0, 0, 0});
  Tweens::Scale(transform(), 1.0f, 0.4f).SetEase(Ease::OutBack).SetUnscaled();
}

void PopupInfoUpgrade::ClosedPopupInfo() {
  if (SoundManager* s = SoundManager::instance()) s->Sound_CollectGem();
  // The callback runs 0.3 seconds later, so it holds a Ref and checks it again.
  Ref<GameObject> self(gameObject());
  Tweens::Scale(transform(), 0.0f, 0.3f).SetEase(Ease::InBack).SetUnscaled().OnComplete([self] {
    if (GameObject* g = self.get()) g->SetActive(false);
  });
}

}  // namespace ze
