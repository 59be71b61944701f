/*
 * Handles the choice between leaving a paused level, paying gems to replay it and playing on.
 * BackMap settles the cost and picks the next scene, BuyHeart charges gems before it grants
 * hearts, and both closing methods share Close, differing only in duration.
 */
#include "game/flow/LostHeart.h"

#include "engine/anim/Tweens.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/core/PrefKeys.h"
#include "game/flow/FlowScenes.h"
#include "game/flow/GameLost.h"
#include "game/flow/GameLostEndless.h"
#include "game/flow/HeartAnimationControl.h"
#include "game/flow/PauseGameControll.h"
#include "game/flow/TimerHeart.h"
#include "game/play/GameManage.h"
#include "game/ui/BackgroudMusic.h"
#include "game/ui/SoundManager.h"

namespace ze {

void LostHeart::OnEnable() {
  Tweens::Scale(transform(), 1.0f, 0.4f).SetEase(Ease::OutBack).SetUnscaled();
}

void LostHeart::BackMap() {
  // The time scale is global, so it is reset before leaving; otherwise the next scene would start
  // frozen.
  Time::timeScale = 1;
  // Out of an endless run by the pause menu: the run is left as from its end popup.
  if (GameManage::IsEndlessRun()) {
    GameLostEndless::LeaveRun();
    if (GameSetting::_gameState == GameSetting::GameState::isPause)
      GameSetting::_gameState = GameSetting::GameState::isPlaying;
    loadingDay(0, FlowScenes::kMap);
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
    return;
  }
  if (GameSetting::Num_Levels != 0) {
    // The heart is taken here, and the flag makes HeartAnimationControl show the loss when the map
    // next starts.
    TimerHeart::Sub_1Heart();
    HeartAnimationControl::isHeartAnimation = true;
  } else {
    PlayerPrefs::SetInt("LostEndlessLV", 1);
  }
  int scene = FlowScenes::kMap;
  // Without a saved level, progress starts at 1 and the player goes to the map; otherwise
  // MapOrUpgrade chooses by level.
  if (!PlayerPrefs::HasKey(PrefKeys::Levels)) {
    PlayerPrefs::SetInt(PrefKeys::Levels, 1);
    GameSetting::Num_Levels = 1;
  } else {
    scene = FlowScenes::MapOrUpgrade(GameSetting::Num_Levels);
  }
  loadingDay(0, scene);
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  LoadData::levelScroll = GameSetting::Num_Levels;
  GameLost::isGameLost = true;
}

void LostHeart::BuyHeart() {
  if (GameData::GetGems() < kRefillGems) {
    // Back to the pause menu behind the shop instead of a paused level with no menu.
    if (PauseGameControll* pause = PauseGameControll::intance.get()) pause->gameObject()->SetActive(true);
    gemPopupShow();
    // Destroyed directly rather than through Close, which would resume the level while the shop is
    // open.
    GameObject::Destroy(gameObject());
    return;
  }
  // Payment comes first: if it is refused, no hearts are added and no replay starts.
  if (!GameData::AddGems(-kRefillGems)) return;
  GameData::AddHearts(PlayerPrefs::HasKey(PrefKeys::BoostShopHeart) ? 5 : 3);
  GameLost::ReplayLevel();
}

void LostHeart::Close(float duration) {
  // Only a paused game is resumed, and clearing the flag makes a second call skip this block.
  if (PauseGameControll::inPauseGame) {
    Time::timeScale = 1;
    PauseGameControll::inPauseGame = false;
    GameSetting::_gameState = GameSetting::GameState::isPlaying;
  }
  if (BackgroudMusic* m = BackgroudMusic::Intance.get()) m->PlayMusic();
  Ref<GameObject> self(gameObject());
  Tweens::Scale(transform(), 0.0f, duration).SetEase(Ease::InBack).SetUnscaled().OnComplete([self] {
    // Closing twice starts two tweens, so the object may already be gone when this runs.
    if (self) GameObject::Destroy(self);
  });
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
}

void LostHeart::ClosedPopUp() { Close(0.3f); }
void LostHeart::ClosedPopUpBuyHeart() { Close(0.2f); }

void LostHeart::gemPopupShow() {
  GameData::shopOpensOnGems = true;
  GameData::shopOpensOnTab3 = false;
  GameSetting::ShopShow();
}

void LostHeart::loadingDay(int wait, int scene) { FlowScenes::Change(this, wait, scene); }

}  // namespace ze
