/*
 * Picks one of three faces at random on waking, then pops it in with an elastic ease, lets it
 * drift upward and books its own end.
 */
#include "game/play/ExpressionsController.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/sys/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ze {

void ExpressionsController::Awake() {
  const Sprite* faces[3] = {&sprite1, &sprite2, &sprite3};
  if (ExpressImage) ExpressImage->sprite = *faces[Random::RangeExclusive(0, 3)];
}

void ExpressionsController::Start() {
  Ref<ExpressionsController> self(this);
  Tweens::Scale(transform(), 0.9f, 0.3f).SetEase(Ease::OutElastic).OnComplete([self] {
    if (ExpressionsController* e = self.get()) Tweens::LocalMoveY(e->transform(), 150, 2.f).SetRelative().SetEase(Ease::Linear);
  });
  if (numberCoinText) numberCoinText->text.clear();
  // The pop and the drift end at 2.3 s, before this.
  GameObject::Destroy(gameObject(), 3);
}

}  // namespace ze
