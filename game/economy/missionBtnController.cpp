/*
 * Keeps a single mission popup, built on the first click, reused by later ones, and on closing
 * shrunk and then deactivated rather than destroyed.
 */
#include "game/economy/missionBtnController.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "game/core/SceneLoading.h"

namespace ze {

bool missionBtnController::IsOpen() const { return misson && misson->activeInHierarchy(); }

void missionBtnController::missonClick() {
  if (!misson) {
    const Vector3 zero{0, 0, 0};
    misson = ShowUnderCanvas(kPopupTemplate, {0, 0, 0}, &zero, "MissionPopup");
  }
  if (GameObject* g = misson.get()) {
    // Later siblings draw over earlier ones, so the popup covers the rest of its canvas.
    g->transform()->SetAsLastSibling();
    g->SetActive(true);
  }
}

void missionBtnController::ClosePopup() {
  GameObject* g = misson.get();
  if (!g) return;
  Ref<GameObject> ref(g);
  Tweens::Scale(g->transform(), 0.0f, 0.2f).SetEase(Ease::InBack).SetUnscaled().OnComplete([ref] {
    if (ref) ref->SetActive(false);
  });
}

}  // namespace ze
