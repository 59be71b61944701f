#pragma once
// The way the level popups leave: they shrink away on unscaled time, then wait off screen at
// full size, hidden, for the next time they are shown.
#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"

namespace ze {

inline void ShrinkAndPark(GameObject& popup) {
  Ref<GameObject> self(&popup);
  Tweens::Scale(popup.transform(), 0.0f, 0.3f).SetEase(Ease::InBack).SetUnscaled().OnComplete([self] {
    if (GameObject* g = self.get()) {
      g->transform()->set_localPosition({-1024, 0, 0});
      g->transform()->set_localScale({1, 1, 1});
      g->SetActive(false);
    }
  });
}

}  // namespace ze
