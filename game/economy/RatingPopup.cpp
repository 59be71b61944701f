/*
 * Start raises the static fromRate, which outlives the popup; closing calls RatingShow and then
 * destroys the object.
 */
#include "game/economy/RatingPopup.h"

#include "engine/object/GameObject.h"
#include "game/core/GameSetting.h"
#include "game/ui/SoundManager.h"

namespace ze {

void RatingPopup::Start() { fromRate = true; }

void RatingPopup::closeRate() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
  GameSetting::RatingShow();
  GameObject::Destroy(gameObject());
}

}  // namespace ze
