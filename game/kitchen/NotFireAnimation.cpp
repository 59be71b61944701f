/*
 * Plays a one-time entrance: the first enable either hides the object or starts FlyIn, whose tween
 * ends in OnFlyInDone. Later enables only refresh the sound volume.
 */
#include "game/kitchen/NotFireAnimation.h"

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/media/AudioSource.h"
#include "game/core/GameData.h"
#include "game/flow/TutorialRes3.h"
#include "game/kitchen/KitchenSlots.h"
#include "game/ui/SettingSoundMusic.h"

namespace ze {

void NotFireAnimation::OnEnable() {
  if (AudioSource* a = audioSource.get()) a->set_volume(SettingSoundMusic::volumSound);
  // The flag is set before the booster check, so an icon hidden on its first enable does not fly
  // in on a later one.
  if (shownOnce_) return;
  shownOnce_ = true;
  if (!GameData::notFireActive) {
    gameObject()->SetActive(false);
    return;
  }
  StartCoroutine(FlyIn());
  if (AudioSource* a = audioSource.get()) a->set_volume(SettingSoundMusic::volumSound);
}

Routine NotFireAnimation::FlyIn() {
  // Zero scale keeps the icon unseen during the wait while its object stays active.
  transform()->set_localScale({0, 0, 0});
  co_await WaitForSeconds{5};
  // The resting place must be read before the start position overwrites it.
  const Vector3 p = transform()->localPosition();
  const Vector3 from{p.x - 150, 595, 0};
  transform()->set_localPosition(from);
  transform()->set_localScale({1, 1, 1});
  const float dx = p.x - from.x, dy = p.y - from.y;
  // Constant speed of 400 units per second: for p.y = 395, dx = 150 and dy = -200 give 250 units,
  // so 0.625 s.
  const float dist = std::sqrt(dx * dx + dy * dy);
  Ref<NotFireAnimation> me(this);
  Tweens::LocalMove(transform(), p, dist / 400.f).OnComplete([me] {
    if (NotFireAnimation* n = me.get()) n->OnFlyInDone();
  });
}

void NotFireAnimation::OnFlyInDone() {
  if (GameObject* burst = kitchen::SpawnEffect("Prefab/starUpgrade", gameObject())) burst->SetActive(true);
  Transform* parent = transform()->parent();
  if (TutorialRes3::CurrentStep == 6 && parent && parent->gameObject()->name() == "btnPanV1")
    gameObject()->SetActive(false);
}

}  // namespace ze
