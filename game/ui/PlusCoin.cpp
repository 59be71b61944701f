/*
 * Chains three tweens, each started by the completion of the one before: 0.2 s pop, 0.8 s rise,
 * 0.2 s fade. The object may vanish between steps, so each callback checks its Ref before going
 * on.
 */
#include "game/ui/PlusCoin.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"

namespace ze {

void PlusCoin::Start() {
  // Fixed before the tweens start: a local y of 100 always ends at 130.
  Vector3 end = transform()->localPosition() + Vector3{0, kRise, 0};
  transform()->set_localScale(Vector3{0.9f, 0.9f, 1});
  Ref<PlusCoin> self(this);
  Tweens::Scale(transform(), Vector3::One(), 0.2f).SetEase(Ease::OutQuart).OnComplete([self, end] {
    PlusCoin* me = self.get();
    if (!me) return;
    Tweens::LocalMove(me->transform(), end, 0.8f).OnComplete([self] {
      PlusCoin* me = self.get();
      if (!me) return;
      Text* t = me->txtNUmber.get();
      Ref<GameObject> obj(me->gameObject());
      // Without a text there is nothing to fade, so the object goes right after the rise, at 1.0
      // s.
      if (!t) {
        GameObject::Destroy(obj.get());
        return;
      }
      Tweens::ColorTo(t, Color{1, 1, 0, 0}, 0.2f).OnComplete([obj] {
        if (obj) GameObject::Destroy(obj.get());
      });
    });
  });
}

}  // namespace ze
