/*
 * Turns one icon of the order bubble into a tick that scales to 1.2 in 0.4 s and then shrinks to
 * nothing.
 */
#include "game/play/MenuOrder.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

namespace ze {

namespace {
const Sprite kDone{"Order/done_order"};
}  // namespace

void MenuOrder::SetDone(int index) {
  if (index < 0 || index >= int(listFood.size())) return;
  Image* icon = listFood[size_t(index)].get();
  if (!icon) return;
  icon->sprite = kDone;  // copied into the icon's own path: no new text per serve
  icon->SetNativeSize();
  // The icon may be gone when the first tween ends, so the callback checks the Ref again.
  Ref<Image> ref(icon);
  Tweens::Scale(icon->transform(), Vector3{1.2f, 1.2f, 1}, 0.4f).SetEase(Ease::InBack).OnComplete([ref] {
    if (Image* i = ref.get()) Tweens::Scale(i->transform(), 0.f, 1.5f).SetEase(Ease::InBack);
  });
  Transform* t = icon->transform();
  // Counting down keeps the remaining indices valid if a child leaves the list at once.
  for (int i = t->childCount() - 1; i >= 0; --i) GameObject::Destroy(t->GetChild(i)->gameObject());
}

}  // namespace ze
