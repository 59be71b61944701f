/*
 * Pops the description popup open with a scale tween each time it is enabled, and shrinks it
 * before hiding it.
 */
#include "game/economy/InfoBoost.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "game/ui/SoundManager.h"

namespace ze {

void InfoBoost::OnEnable() {
  instance = this;
  transform()->set_localScale({0, 0, 0});
  Tweens::Scale(transform(), 1.0f, 0.3f).SetEase(Ease::OutBack).SetUnscaled();
}

void InfoBoost::ClosedInfo() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
  Ref<GameObject> self(gameObject());
  Tweens::Scale(transform(), 0.0f, 0.25f).SetEase(Ease::InBack).SetUnscaled().OnComplete([self] {
    // Deactivated, not destroyed, so that the next tile can open the same object again.
    if (GameObject* g = self.get()) g->SetActive(false);
  });
}

}  // namespace ze
