/*
 * Pays one heart whenever the popup is enabled, then refreshes the top bar, floats a reward line
 * and, if a level was waiting for the heart, opens it. Activation alone triggers the payment, so
 * the OK button credits nothing.
 */
#include "game/economy/UIRewardHeart.h"

#include "engine/ui/Button.h"
#include "game/core/GameData.h"
#include "game/economy/BuyHeart.h"
#include "game/economy/RewardPopupTweens.h"
#include "game/economy/UIRewardIAP.h"
#include "game/flow/TopBarMap.h"
#include "game/ui/SoundManager.h"

namespace ze {

void UIRewardHeart::Start() {
  if (Button* b = btnOK.get()) b->onClick.AddListener([this] { Close(); });
}

void UIRewardHeart::OnEnable() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  RewardPopupTweens::PopIn(gameObject());
  GameData::AddHearts(1);
  if (TopBarMap* bar = TopBarMap::instance.get()) bar->updateHeart();
  if (rewardLine && parentEffect)
    if (GameObject* line = GameObject::Instantiate(rewardLine, parentEffect->transform())) {
      line->transform()->set_localPosition({0, 0, 0});
      line->transform()->set_localScale({1, 1, 1});
      if (auto* r = line->GetComponent<UIRewardIAP>()) {
        // UIRewardIAP::Start uses yPosition as the end of its rise.
        r->yPosition = 100;
        r->onSetData(1, 0);
      }
    }
  // Credited first, so the level opens with its heart there.
  if (GameData::reopenLevelAfterHeart) {
    // Cleared before the level opens, so the next heart reward doesn't open it again.
    GameData::reopenLevelAfterHeart = false;
    BuyHeart::showLevel(GameData::levelAwaitingHeart);
  }
}

void UIRewardHeart::Close() { RewardPopupTweens::PopOut(gameObject(), 0.2f, false); }

}  // namespace ze
