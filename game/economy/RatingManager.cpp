/*
 * Takes the player to the store page or closes the prompt. SendRate depends on OpenStorePage: once
 * the link opens, it sets the rated flag, destroys the prompt and calls ShowRewardRate, while a
 * failed open leaves the prompt in place along with a notice. closeRate shrinks the prompt away
 * and, over an active win screen, returns to the map.
 */
#include "game/economy/RatingManager.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/core/SceneLoading.h"
#include "game/online/LinkWatch.h"
#include "game/play/GameManage.h"
#include "game/ui/SoundManager.h"
#include "platform/LinkOpener.h"
#include "platform/StorePage.h"

namespace ze {

GameObject* RatingManager::ShowNotAvailable() {
  const Vector3 one{1, 1, 1};
  GameObject* g = ShowUnderCanvas(kNotAvailableTemplate, {0, 0, 0}, &one, "NotAvailable");
  if (g) g->transform()->SetAsLastSibling();
  return g;
}

bool RatingManager::OpenStorePage() {
  const std::string link = StorePage::Link();
  if (link.empty() || !LinkOpener::Open(link)) {
    ShowNotAvailable();
    return false;
  }
  // Reached only after the link has opened; an empty link or a failed open returns earlier.
  LinkWatch::Watch();
  return true;
}

void RatingManager::OnEnable() {
  closing_ = false;
  if (Text* t = TextRate.get()) t->text = PlayerPrefs::GetString(showRateStand ? "rateTextStand" : "rateText");
}

void RatingManager::SendRate() {
  if (!OpenStorePage()) {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
    return;
  }
  GameSetting::LogEvent("Ok_Rate", 1);
  PlayerPrefs::SetInt("isAlreadyRateGame", 1);
  GameObject::Destroy(gameObject());
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
  GameSetting::ShowRewardRate();
}

void RatingManager::closeRate() {
  // Without this guard a second tap during the 0.2 second shrink would start another tween and log
  // No_Rate twice.
  if (closing_) return;
  closing_ = true;
  // Every opening makes a new prompt, so a closed one goes for good.
  Ref<GameObject> self(gameObject());
  Tweens::Scale(transform(), 0.0f, 0.2f).SetEase(Ease::InBack).SetUnscaled().OnComplete([self] {
    if (self) GameObject::Destroy(self.get());
  });
  // Runs at once instead of waiting for the shrink to finish.
  if (GameManage* gm = GameManage::instance.get(); gm && gm->_gameWin && gm->_gameWin->activeSelf()) gm->backToMap();
  GameSetting::LogEvent("No_Rate", 1);
}

}  // namespace ze
