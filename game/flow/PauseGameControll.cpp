/*
 * Resumes, restarts or leaves a paused level. Showing the panel stops the music and marks the
 * pause; each button then sets the game state, the time scale and the booster flags before it
 * closes the panel or changes scene. A booster has two flags, one for "chosen in this pause" and
 * one for "active", and resuming, replaying and leaving treat them differently.
 */
#include "game/flow/PauseGameControll.h"

#include "engine/anim/Tweens.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/core/PrefKeys.h"
#include "game/economy/BoostDoubleCoin.h"
#include "game/economy/BoostFastCook.h"
#include "game/economy/NotFireBoost.h"
#include "game/flow/FlowScenes.h"
#include "game/flow/HeartAnimationControl.h"
#include "game/flow/LevelEndLess.h"
#include "game/flow/TimerHeart.h"
#include "game/play/GameManage.h"
#include "game/ui/BackgroudMusic.h"
#include "game/ui/SoundManager.h"

namespace ze {

namespace {
void ClickSound() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
}
}  // namespace

void PauseGameControll::OnEnable() {
  intance = this;
  // Continue shrinks the panel to scale 0, so the next showing has to restore full size or it
  // would stay invisible.
  transform()->set_localScale({1, 1, 1});
  if (BackgroudMusic* m = BackgroudMusic::Intance.get()) m->PauseMusic();
  inPauseGame = true;
}

void PauseGameControll::HidePause() { gameObject()->SetActive(false); }

void PauseGameControll::ContinusGame() {
  GameSetting::_gameState = GameSetting::GameState::isPlaying;
  Time::timeScale = 1;
  if (BackgroudMusic* m = BackgroudMusic::Intance.get()) m->PlayMusic();
  Ref<PauseGameControll> self(this);
  // The panel is deactivated only when the shrink ends. The Ref turns the callback into a no-op if
  // the panel is destroyed within those 0.3 s.
  Tweens::Scale(transform(), 0.0f, 0.3f).SetEase(Ease::InBack).SetUnscaled().OnComplete([self] {
    if (self) self->HidePause();
  });
  ClickSound();
  // Each booster switched on in the pause acts once: applying it spends it and clears the
  // flag, so a later pause does not apply or charge it again.
  if (GameManage* gm = GameManage::instance.get()) {
    if (NotFireBoost::isUsedFromPause) gm->UseBoostNotFire();
    if (BoostDoubleCoin::isUsedFromPause) gm->UseBoostDoubleCoin();
    if (BoostFastCook::isUsedFromPause) gm->UseBoostFastCook();
  }
  NotFireBoost::isUsedFromPause = BoostDoubleCoin::isUsedFromPause = BoostFastCook::isUsedFromPause = false;
}

void PauseGameControll::ResetGame() {
  GameSetting::_gameState = GameSetting::GameState::isPlaying;
  Time::timeScale = 1;
  const int level = GameSetting::Num_Levels;
  if (GameManage::IsEndlessRun())
    LevelEndLess::PrepareRun();  // a new run from the start, nothing paid
  else if (GameSetting::isBonusLevel)
    LoadData::LoadInfoGameplayBonus(level, GameSetting::currentBonusLv);
  else
    LoadData::LoadInfoGameplay(level);
  // Level data is loaded before the scene change; an endless run has already been set up by
  // PrepareRun.
  if (!GameManage::IsEndlessRun()) {
    LoadData::LoadTimeCharacterRandom(level);
    LoadData::LoadFood(level);
  }
  FlowScenes::ChangeNow(FlowScenes::Gameplay(level));
  ClickSound();
  GameData::notFireActive = GameData::doubleCoinActive = GameData::fastCookActive = false;
}

void PauseGameControll::ClickBackMap() {
  gameObject()->SetActive(false);
  transform()->set_localScale({0, 0, 0});
  GameSetting::ShowLostHeart();
  ClickSound();
  // Only a booster chosen in this pause is withdrawn: with fromPause false, an active one from
  // before the pause stays active.
  auto withdraw = [](bool& fromPause, bool& active) {
    if (!fromPause) return;
    fromPause = false;
    active = false;
  };
  withdraw(NotFireBoost::isUsedFromPause, GameData::notFireActive);
  withdraw(BoostDoubleCoin::isUsedFromPause, GameData::doubleCoinActive);
  withdraw(BoostFastCook::isUsedFromPause, GameData::fastCookActive);
}

void PauseGameControll::BackWorldMap() {
  Time::timeScale = 1;
  TimerHeart::Sub_1Heart();
  HeartAnimationControl::isHeartAnimation = true;
  // A missing Levels preference is stored as 1 first, so Num_Levels becomes 1 and not a default.
  if (!PlayerPrefs::HasKey(PrefKeys::Levels)) PlayerPrefs::SetInt(PrefKeys::Levels, 1);
  GameSetting::Num_Levels = PlayerPrefs::GetInt(PrefKeys::Levels);
  loadingDay(0, FlowScenes::kMap);
  ClickSound();
}

void PauseGameControll::loadingDay(int wait, int scene) { FlowScenes::Change(this, wait, scene); }

}  // namespace ze
