/*
 * Closes a rating popup with a click sound and, if the level's won screen is showing, goes back to
 * the map first.
 */
#include "game/economy/RewardRating.h"

#include "engine/object/GameObject.h"
#include "game/play/GameManage.h"
#include "game/ui/SoundManager.h"

namespace ze {

void RewardRating::CloseOver(Component* popup, bool ownSwitchOnly) {
  if (SoundManager* s = SoundManager::instance()) s->Sound_ClickCoin();
  // activeSelf stays true under an inactive parent, activeInHierarchy does not; without a
  // GameManage the popup is just removed.
  if (GameManage* gm = GameManage::instance.get(); gm && gm->_gameWin)
    if (ownSwitchOnly ? gm->_gameWin->activeSelf() : gm->_gameWin->activeInHierarchy()) gm->backToMap();
  GameObject::Destroy(popup->gameObject());
}

void RewardRating::ButtonOk() { CloseOver(this, false); }

}  // namespace ze
