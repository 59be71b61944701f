/*
 * Animates the popup in and out, and pays kHearts hearts on the first close ever, remembered by a
 * saved key.
 */
#include "game/economy/PopupHeartFree.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameData.h"
#include "game/economy/RewardPopupTweens.h"
#include "game/flow/TopBarMap.h"
#include "game/ui/SoundManager.h"

namespace ze {

void PopupHeartFree::OnEnable() { RewardPopupTweens::PopIn(gameObject()); }

void PopupHeartFree::closePopup() {
  if (closing_) return;
  // Keeps a second tap from starting the closing animation again.
  closing_ = true;
  RewardPopupTweens::PopOut(gameObject(), 0.2f, true);
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
  // Later closes stop here, with the animation and sound already started.
  if (PlayerPrefs::HasKey("addHeartFisrtTime")) return;
  PlayerPrefs::SetInt("addHeartFisrtTime", 1);
  GameData::AddHearts(kHearts);
  if (TopBarMap* bar = TopBarMap::instance.get()) bar->updateHeart();
  PlayerPrefs::Save();
}

}  // namespace ze
