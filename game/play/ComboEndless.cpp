/*
 * Writes the gem count, scales the body up and removes the popup after 2.5 s, without changing any
 * gem total. The tween callbacks find the popup through a Ref, as it may be gone by then.
 */
#include "game/play/ComboEndless.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Text.h"

namespace ze {

void ComboEndless::Start() {
  if (textGem) textGem->text = "+" + std::to_string(numGem);
  if (GameObject* body = conbo.get()) {
    Ref<ComboEndless> self(this);
    Tweens::Scale(body->transform(), Vector3{1.3f, 1.3f, 1}, 0.25f).OnComplete([self] {
      ComboEndless* c = self.get();
      if (!c || !c->conbo) return;
      Tweens::Scale(c->conbo->transform(), Vector3{1.3f, 1.3f, 1}, 2.f).OnComplete([self] {
        if (ComboEndless* c2 = self.get(); c2 && c2->conbo) Tweens::Scale(c2->conbo->transform(), 0.f, 5.f);
      });
      // Starts at about 0.25 s, so the removal ends this 5.5 s move after some 2.25 s.
      if (c->textGem) Tweens::LocalMoveY(c->textGem->transform(), 400, 5.5f).SetEase(Ease::OutBack);
    });
  }
  Invoke("DestroyPopup", 2.5f, [this] { GameObject::Destroy(gameObject()); });
}

}  // namespace ze
