/*
 * Start chains two later steps: the FlyIn call moves the badge in, and the end of that tween runs
 * OnFlyInDone, which attaches the star effect. Each step first checks a Ref to the badge, so one
 * destroyed in the meantime ends the chain.
 */
#include "game/flow/DoubleCoinAnimation.h"

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/media/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/res/Resources.h"
#include "game/core/GameData.h"
#include "game/ui/SettingSoundMusic.h"

namespace ze {

void DoubleCoinAnimation::OnEnable() {
  if (AudioSource* a = audio.get()) a->set_volume(SettingSoundMusic::volumSound);
}

void DoubleCoinAnimation::Start() {
  if (!GameData::doubleCoinActive) {
    gameObject()->SetActive(false);
    return;
  }
  if (started_) return;
  started_ = true;
  Transform* t = transform();
  // Read before anything moves, as this resting place is where the tween must end.
  const Vector3 home = t->localPosition();
  // Zero scale hides the badge during the wait while leaving it active.
  t->set_localScale({0, 0, 0});
  Ref<DoubleCoinAnimation> self(this);
  Invoke("FlyIn", 5.f, [self, t, home] {
    if (!self.get()) return;
    const Vector3 from{home.x - 150, 595, 0};
    t->set_localPosition(from);
    t->set_localScale({1, 1, 1});
    const float dx = home.x - from.x, dy = home.y - from.y;
    // The speed is a constant 400 units per second: with home.y at 395 the path is 150 across and
    // 200 down, 250 long, so it takes 0.625 s.
    const float seconds = std::sqrt(dx * dx + dy * dy) / 400.f;
    Tweens::LocalMove(t, home, seconds).SetUnscaled().OnComplete([self] {
      if (DoubleCoinAnimation* d = self.get()) d->OnFlyInDone();
    });
  }, true);
}

void DoubleCoinAnimation::OnFlyInDone() {
  const Template* tpl = Resources::LoadTemplate("Prefab/starUpgrade");
  if (!tpl) return;
  if (GameObject* g = GameObject::Instantiate(tpl, transform())) {
    g->transform()->set_localPosition({0, 0, 0});
    g->transform()->set_localScale({1, 1, 1});
  }
}

}  // namespace ze
