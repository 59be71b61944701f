/*
 * Start asks the virtual FindTarget for an icon, so a subclass changes only the destination, and
 * the flight's completion callback starts the pulse and destroys this object.
 */
#include "game/ui/ClaimEffect.h"

#include "engine/anim/Tweens.h"
#include "game/ui/UiNeighbours.h"

namespace ze {

GameObject* ClaimEffect::FindTarget() const { return UiNeighbours::TopBarCoinIcon(); }

void ClaimEffect::Start() {
  _target = FindTarget();
  Ref<GameObject> self(gameObject());
  GameObject* icon = _target.get();
  if (!icon) {
    // With no icon to fly to, the object is still removed after the time a flight would take.
    GameObject::Destroy(gameObject(), time);
    return;
  }
  scaleTarget = icon->transform()->localScale();
  scale2Target = scaleTarget * 1.1f;
  Ref<GameObject> iconRef(icon);
  Vector3 normal = scaleTarget, big = scale2Target * 1.1f;
  // The callback tests its Refs because the icon or this object may be gone by landing.
  Tweens::Move(transform(), icon->transform()->position(), time).OnComplete([self, iconRef, normal, big] {
    if (GameObject* i = iconRef.get())
      Tweens::MakeSequence(i)
          .Append(Tweens::Scale(i->transform(), big, kPulse))
          .Append(Tweens::Scale(i->transform(), normal, kPulse));
    if (self) GameObject::Destroy(self.get());
  });
}

}  // namespace ze
