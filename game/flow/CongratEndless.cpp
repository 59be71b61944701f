/*
 * Scales the note in and out on unscaled tweens, so a paused time scale does not stop them; Closed
 * hands over to HideAndPointEndless when the shrink ends.
 */
#include "game/flow/CongratEndless.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "game/flow/EndlessControl.h"
#include "game/ui/SoundManager.h"

namespace ze {

void CongratEndless::Start() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  transform()->set_localScale({0, 0, 0});
  Tweens::Scale(transform(), 1.f, 0.5f).SetEase(Ease::OutBack).SetUnscaled();
}

void CongratEndless::Closed() {
  // A second tap during the 0.2 s shrink would start another tween and repeat the sound.
  if (closing_) return;
  closing_ = true;
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
  Ref<CongratEndless> self(this);
  Tweens::Scale(transform(), 0.f, 0.2f).SetEase(Ease::InBack).SetUnscaled().OnComplete([self] {
    if (CongratEndless* c = self.get()) c->HideAndPointEndless();
  });
}

void CongratEndless::HideAndPointEndless() {
  gameObject()->SetActive(false);
  // The shrink left the scale at 0, so it is restored here for the note to be visible if it is
  // enabled again.
  transform()->set_localScale({1, 1, 1});
  closing_ = false;
  if (EndlessControl* c = EndlessControl::instance.get()) c->ShowHand(true);
}

}  // namespace ze
