/*
 * Adds a heart every time it is enabled and floats a copy of the icon upward; closing hides it and
 * may open the waiting level.
 */
#include "game/economy/RewardHeart.h"

#include "engine/anim/Tweens.h"
#include "game/core/GameData.h"
#include "game/economy/BuyHeart.h"
#include "game/flow/TopBarMap.h"
#include "game/ui/SoundManager.h"

namespace ze {

void RewardHeart::OnEnable() {
  GameData::AddHearts(1);
  if (TopBarMap* bar = TopBarMap::instance.get()) bar->updateHeart();
  GameObject* icon = iconReward.get();
  if (!icon) return;
  // The copy is what moves and gets destroyed, so iconReward stays in place for the next opening.
  if (GameObject* copy = GameObject::Instantiate(icon, transform())) {
    copy->transform()->set_localPosition(icon->transform()->localPosition());
    copy->transform()->set_localScale({1, 1, 1});
    Ref<GameObject> self(copy);
    Tweens::LocalMoveY(copy->transform(), 170, 1).SetEase(Ease::OutQuad).SetUnscaled().OnComplete([self] {
      GameObject::Destroy(self);
    });
  }
}

void RewardHeart::ClosedPopUp() {
  gameObject()->SetActive(false);
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
  if (!GameData::reopenLevelAfterHeart) return;
  // Cleared before showLevel so that a later close does not open the same level again.
  GameData::reopenLevelAfterHeart = false;
  BuyHeart::showLevel(GameData::levelAwaitingHeart);
}

}  // namespace ze
