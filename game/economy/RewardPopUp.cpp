/*
 * Shows the static isCoin and numberReward as a reward and pays it on collect; an opener must set
 * both before enabling the popup, and payment reads them again.
 */
#include "game/economy/RewardPopUp.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/economy/RewardPopupTweens.h"
#include "game/ui/SoundManager.h"

namespace ze {

void RewardPopUp::OnEnable() {
  intance = this;
  RewardPopupTweens::PopIn(gameObject());
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  // paid_ is never reset, so an instance that has paid keeps its button off when enabled again.
  if (Button* b = Collect.get()) b->interactable = !paid_;
  if (GameObject* g = iconCoin.get()) g->SetActive(isCoin);
  if (GameObject* g = iconGem.get()) g->SetActive(!isCoin);
  if (Text* t = textNumber.get()) t->text = "x " + std::to_string(numberReward);
}

void RewardPopUp::ClosedPopup() {
  // One popup pays once, in the currency its opener chose.
  if (!paid_) {
    paid_ = true;
    if (isCoin) GameData::AddCoins(numberReward);
    else GameData::AddGems(numberReward);
  }
  if (Button* b = Collect.get()) b->interactable = false;
  if (SoundManager* s = SoundManager::instance()) s->Sound_CollectGem();
  RewardPopupTweens::PopOut(gameObject(), 0.2f, true);
}

}  // namespace ze
