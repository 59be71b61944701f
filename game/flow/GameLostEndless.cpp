/*
 * Holds an endless run at its end until the player pays to go on or leaves. OnEnable freezes time,
 * fixes the price and shows the earnings, which are not paid yet. Buying hides the panel and hands
 * control back to GameManage, while leaving pays the run through LeaveRun and then changes scene.
 * The price chain and the run's totals live in GameSetting, so they survive the panel being closed
 * and reopened.
 */
#include "game/flow/GameLostEndless.h"

#include <string>

#include "engine/media/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/flow/EndlessControl.h"
#include "game/flow/FlowScenes.h"
#include "game/flow/GameLost.h"
#include "game/flow/LevelEndLess.h"
#include "game/kitchen/KitchenStation.h"
#include "game/play/GameManage.h"
#include "game/ui/BackgroudMusic.h"
#include "game/ui/SettingSoundMusic.h"
#include "game/ui/SoundManager.h"

namespace ze {

namespace {
using S = GameSetting;
void Music(bool play) {
  if (BackgroudMusic* m = BackgroudMusic::Intance.get()) play ? m->PlayMusic() : m->PauseMusic();
}
void Show(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}
}  // namespace

// Each call stores its result as the base of the next one, so it must run once per end of the run.
// With a first price of 100, later calls give 200 and then 400, provided numBuyEl has moved on
// from 1.
int GameLostEndless::GetContinuePrice(int n) {
  if (S::numBuyEl == 0) S::numBuyEl = 1;
  const int first = n > 50 ? S::Coin2Endless : S::Coin1Endless;
  const int price = S::numBuyEl == 1 ? first : 2 * S::numCoiBuyEl;
  S::numCoiBuyEl = price;
  return price;
}

// One step is 25 customers, rounded down. At 60 customers there are 2 steps, paying 1 x
// Gem1Endless; at 124 it is 3 x Gem1Endless; at 125 one Gem2Endless is added to those three.
int GameLostEndless::GetEndlessGems(int n) {
  const int steps = n / 25;
  if (n < 50) return 0;
  if (n < 125) return (steps - 1) * S::Gem1Endless;
  // From 125 customers on, the three steps of the first rate stay earned.
  return (steps - 4) * S::Gem2Endless + 3 * S::Gem1Endless;
}

GameManage* GameLostEndless::GetGameManage() { return GameManage::Find(_gameManage); }

void GameLostEndless::OnEnable() {
  intance = this;
  // A reopened panel must accept its buttons again.
  leaving_ = false;
  Music(false);
  if (AudioSource* a = audio.get()) a->set_volume(SettingSoundMusic::volumSound);
  continuePrice = GetContinuePrice(S::numCusDone);
  // Stops the kitchen while the offer is open; ButtonBuy and BackMap both set the scale back to 1.
  Time::timeScale = 0;
  S::_gameState = S::GameState::isPause;
  if (Text* t = txtEarnedCoin.get()) t->text = std::to_string(S::Current_Coins);
  if (Text* t = txtEarnedGem.get()) t->text = std::to_string(GetEndlessGems(S::numCusDone));
  if (Text* t = txtBuyCoin.get()) t->text = std::to_string(continuePrice);
  const int why = GameLost::erroEndless;
  Show(iconFire, why == 1);
  Show(iconBin, why == 2);
  // Any value other than 1 or 2 counts as an angry customer, so exactly one reason is shown.
  Show(iconAngry, why != 1 && why != 2);
  Show(backMapEl, false);
  const std::string key = "highScoreLevel" + std::to_string(S::Num_Levels);
  if (S::Current_Coins > PlayerPrefs::GetInt(key, 0)) PlayerPrefs::SetInt(key, S::Current_Coins);
}

// Ignored once the way back was taken, so a run that is being left can't be continued. When
// payment fails the panel stays open and the game stays paused.
void GameLostEndless::ButtonBuy() {
  if (leaving_) return;
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  // Paid through the wallet's one spending path; refused, the coin page opens.
  if (!GameData::SpendCoinsGems(continuePrice, 0)) return BuyCoin();
  S::_gameState = S::GameState::isPlaying;
  gameObject()->SetActive(false);
  Time::timeScale = 1;
  Music(true);
  // Pans are emptied only when burning ended the run, and before the run resumes, so the same
  // burnt food can't still be there.
  if (GameLost::erroEndless == 1)
    if (GameManage* gm = GetGameManage()) ClearBurntPans(*gm);
  if (GameManage* gm = GetGameManage()) gm->ResumeEndlessRun();
}

// Returns every pan in use to its empty state: the stored pan state, the clock, the station's
// flags and the food objects.
void GameLostEndless::ClearBurntPans(GameManage& gm) {
  S::hasBurn = false;
  auto clear = [](const Ref<GameObject>& clock, const Ref<GameObject>& pan, const char* child) {
    if (GameObject* c = clock.get()) c->SetActive(false);
    GameObject* p = pan.get();
    if (!p) return;
    if (auto* st = p->GetComponent<KitchenStation>()) st->burn = st->MeatCompletel = st->SucsageComplete = false;
    if (GameObject* item = p->FindChild(child)) {
      // The food holder itself is kept and hidden; only its children are destroyed.
      for (Transform* k : item->transform()->children()) GameObject::Destroy(k->gameObject());
      item->SetActive(false);
    }
  };
  // Bounded by both the number of pans in use and the list size. A pan without a clock gets an
  // empty Ref, which the helper skips.
  for (int i = 0; i < S::Round_Pan_Num && i < int(gm.Round_Pan.size()); ++i) {
    gm.SetState_Round_Pan["Meat" + std::to_string(i)] = 0;
    clear(i < int(gm.Clock_Round.size()) ? gm.Clock_Round[size_t(i)] : Ref<GameObject>(), gm.Round_Pan[size_t(i)], "Meat");
  }
  for (int i = 0; i < S::Square_Pan_Num && i < int(gm.Square_Pan.size()); ++i) {
    gm.SetState_Square_Pan["Sausage" + std::to_string(i)] = 0;
    clear(i < int(gm.Clock_Square.size()) ? gm.Clock_Square[size_t(i)] : Ref<GameObject>(), gm.Square_Pan[size_t(i)],
          "Sausage");
  }
}

void GameLostEndless::BuyCoin() {
  if (GameManage* gm = GetGameManage())
    gm->coinsPopupShow();
  else
    S::coinsPopupShow();
}

// The isLevelEndLess flag is cleared last and tested first, so a second call pays nothing.
void GameLostEndless::LeaveRun() {
  if (!LevelEndLess::isLevelEndLess) return;
  PlayerPrefs::SetInt("LostEndlessLV", 1);
  // What the end popup shows is what the run pays: its coins and its gems.
  GameData::AddCoins(S::Current_Coins);
  GameData::AddGems(GetEndlessGems(S::numCusDone));
  EndlessControl::saveTimeReloadEndless();
  // Done while the run still counts as endless, before the flag falls.
  LevelEndLess::RestoreStations();
  LevelEndLess::isLevelEndLess = false;
}

// The leaving_ latch makes repeated presses harmless while the map loads.
void GameLostEndless::BackMap() {
  if (leaving_) return;
  leaving_ = true;
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  Show(backMapEl, true);
  LeaveRun();
  if (S::_gameState == S::GameState::isPause) S::_gameState = S::GameState::isPlaying;
  Time::timeScale = 1;
  loadingDay(0, FlowScenes::kMap);
}

void GameLostEndless::loadingDay(int wait, int scene) {
  Ref<GameLostEndless> self(this);
  // If the change fails, the callback releases the latch so that the player can press again; the
  // run is not paid twice, because LeaveRun has already cleared its flag. The Ref covers a panel
  // destroyed in the meantime.
  FlowScenes::Change(this, wait, scene, [self] {
    if (GameLostEndless* me = self.get()) me->leaving_ = false;
  });
}

}  // namespace ze
