/*
 * Shows which gift a watched video paid, judging by GameData::videoRewardIsHeart alone: true shows
 * the heart, false the gem. The flag must stay set from OnEnable to ClosedPopup, which also picks
 * its sound by it and then clears it.
 */
#include "game/economy/watchVideoForEarn.h"

#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/economy/BuyHeart.h"
#include "game/economy/RewardPopupTweens.h"
#include "game/ui/SoundManager.h"

namespace ze {

void watchVideoForEarn::OnEnable() {
  intance = this;
  RewardPopupTweens::PopIn(gameObject());
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  const bool heart = GameData::videoRewardIsHeart;
  if (GameObject* g = iconHeart.get()) g->SetActive(heart);
  if (GameObject* g = iconGem.get()) g->SetActive(!heart);
  numberReward = 1;
  if (Text* t = textNumber.get()) t->text = "x " + std::to_string(numberReward);
}

void watchVideoForEarn::ClosedPopup() {
  if (SoundManager* s = SoundManager::instance()) {
    if (GameData::videoRewardIsHeart) s->SoundButtonClosed();
    else s->Sound_CollectGem();
  }
  // Paid by the video's reward: closing only clears the flags and opens a waiting level.
  const bool heart = GameData::videoRewardIsHeart;
  GameData::videoRewardIsHeart = GameData::videoRewardIsGem = false;
  // Tests the local copy because the shared flags were just cleared. With no heart in hand the
  // reopen request stays set for a later close.
  if (heart && GameData::reopenLevelAfterHeart && GameData::GetHearts() >= 1) {
    GameData::reopenLevelAfterHeart = false;
    BuyHeart::showLevel(GameData::levelAwaitingHeart);
  }
  RewardPopupTweens::PopOut(gameObject(), 0.2f, false);
}

}  // namespace ze
