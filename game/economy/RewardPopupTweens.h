#pragma once
// The reward popups' open and close: a scale from 0 (ease out-back) and back to 0 (ease
// in-back), on unscaled time so they also run while the game is paused.
#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"

namespace ze::RewardPopupTweens {

inline void PopIn(GameObject* g, float seconds = 0.2f) {
  if (!g) return;
  g->transform()->set_localScale({0, 0, 0});
  Tweens::Scale(g->transform(), 1.0f, seconds).SetEase(Ease::OutBack).SetUnscaled();
}

// Scales out, then hides or destroys the popup.
inline void PopOut(GameObject* g, float seconds, bool destroy) {
  if (!g) return;
  Ref<GameObject> self(g);
  Tweens::Scale(g->transform(), 0.0f, seconds).SetEase(Ease::InBack).SetUnscaled().OnComplete([self, destroy] {
    GameObject* o = self.get();
    if (!o) return;
    if (destroy) GameObject::Destroy(o);
    else o->SetActive(false);
  });
}

}  // namespace ze::RewardPopupTweens
