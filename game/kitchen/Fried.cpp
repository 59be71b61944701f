/*
 * Makes a side-dish portion swell and settle each time it is enabled, and on the first enabling
 * gives it the picture of its restaurant and upgrade level.
 */
#include "game/kitchen/Fried.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/kitchen/FoodManager7.h"
#include "game/kitchen/KitchenPictures.h"

namespace ze {

namespace {
using S = GameSetting;
}  // namespace

void Fried::OnEnable() {
  intance = this;
  // The second tween starts 0.2 seconds later, when the portion may be gone, so the callback holds
  // a Ref and checks it.
  Ref<GameObject> me(gameObject());
  Tweens::Scale(transform(), Vector3{1.15f, 1.1f, 1}, 0.2f).OnComplete([me] {
    if (GameObject* g = me.get()) Tweens::Scale(g->transform(), Vector3{1, 1, 1}, 0.2f);
  });
  if (shownOnce_) return;
  shownOnce_ = true;
  Image* img = gameObject()->GetComponent<Image>();
  kitchen::SetByRestaurant(img, {{1, "restaurant0/up", &S::FriedUp, "fried"},
                                 {2, "Restaurant2/Up", &S::NachoUp, "nacho"},
                                 {5, "restaurant5/Up", &S::SoupUp2, "soup"},
                                 {6, "Restaurant6/Up", &S::ChickenUp, "chicken"}});
  // Restaurant 7 has no row in the table above, since its sprite is already loaded by
  // FoodManager7.
  if (kitchen::Restaurant() == 7) kitchen::FromManager7(img, &FoodManager7::soup);
}

}  // namespace ze
