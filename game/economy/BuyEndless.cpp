/*
 * Pauses the endless run while a continue is offered, and resumes it on payment or on quitting.
 * Pausing takes both the game state and the time scale, so each way out must restore the two
 * together. The price is worked out once on enabling, and that same amount is shown and charged.
 */
#include "game/economy/BuyEndless.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/play/GameManage.h"
#include "game/ui/BackgroudMusic.h"

namespace ze {

namespace {
using S = GameSetting;
void Music(bool play) {
  if (BackgroudMusic* m = BackgroudMusic::Intance.get()) play ? m->PlayMusic() : m->PauseMusic();
}
}  // namespace

int BuyEndless::Price(int served, int bought) {
  if (bought < 1) return 80;
  // With one continue bought, 50 customers served cost 20 coins and 51 cost 40; with two or more
  // bought, 40 and 80.
  if (served <= 50) return bought == 1 ? 20 : 40;
  return bought == 1 ? 40 : 80;
}

void BuyEndless::OnEnable() {
  Music(false);
  price_ = Price(S::numCusDone, S::numBuyEl);
  if (Text* t = txtCoins.get()) t->text = std::to_string(price_);
  S::_gameState = S::GameState::isPause;
  Time::timeScale = 0;
}

void BuyEndless::ButtonBuy() {
  Music(true);
  // Paid through the wallet's one spending path, so the spending counters see it.
  if (!GameData::SpendCoinsGems(price_, 0)) return BuyCoin();
  ++S::numBuyEl;
  S::_gameState = S::GameState::isPlaying;
  gameObject()->SetActive(false);
  Time::timeScale = 1;
}

void BuyEndless::BuyCoin() {
  if (GameManage* gm = GameManage::instance.get()) gm->coinsPopupShow();
  else S::coinsPopupShow();
}

void BuyEndless::Quit() {
  if (GameObject* lost = GameLost.get()) lost->SetActive(true);
  gameObject()->SetActive(false);
  // Only a paused state is turned back, so a state set by the lost screen survives.
  if (S::_gameState == S::GameState::isPause) S::_gameState = S::GameState::isPlaying;
  Time::timeScale = 1;
}

}  // namespace ze
