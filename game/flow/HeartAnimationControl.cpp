#include "game/flow/HeartAnimationControl.h"

#include "engine/anim/Tweens.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameData.h"
#include "game/core/PrefKeys.h"
#include "game/flow/TutorialMap.h"

namespace ze {

void HeartAnimationControl::Start() {
  if (!isHeartAnimation) return;
  GameObject* heart = heartAnimation.get();
  if (!heart) return;
  heart->SetActive(true);
  // The slot of the heart just lost; a row without that slot leaves the heart where it is.
  if (GameObject* slot = gameObject()->GetChild(GameData::GetHearts() + 3))
    heart->transform()->set_localPosition(slot->transform()->localPosition());
  isHeartAnimation = false;
  StartCoroutine(Fly());
}

Routine HeartAnimationControl::Fly() {
  co_await WaitForSeconds{1};
  if (!PlayerPrefs::HasKey(PrefKeys::TutorialSubHeart)) TutorialMap::SetStep(8);
  GameObject* heart = heartAnimation.get();
  if (!heart) co_return;
  Transform* t = heart->transform();
  Tweens::LocalMoveY(t, -150, 0.6f);
  Tweens::Scale(t, 2.0f, 0.4f).OnComplete([t] { Tweens::Scale(t, 0.0f, 0.4f); });
}

}  // namespace ze
