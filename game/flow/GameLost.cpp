/*
 * Settles a lost level and then drives the panel's buttons. OnEnable does the bookkeeping, guarded
 * by resultTaken_ so that enabling the panel again changes only what is displayed, and Start later
 * decides whether a skip is offered. The buttons end in FlowScenes: a replay reloads the gameplay
 * scene directly, while the ways out go through loadingDay. Most of the input is static state in
 * GameSetting, left there by the level that just ended, so it must still be intact when the panel
 * opens.
 */
#include "game/flow/GameLost.h"

#include "engine/anim/Tweens.h"
#include "engine/media/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/core/PrefKeys.h"
#include "game/core/PrefsReader.h"
#include "game/economy/AchievementControl.h"
#include "game/economy/BoostDoubleCoin.h"
#include "game/economy/BoostFastCook.h"
#include "game/economy/NotFireBoost.h"
#include "game/flow/FlowScenes.h"
#include "game/flow/GameWin.h"
#include "game/flow/HeartAnimationControl.h"
#include "game/flow/TimerHeart.h"
#include "game/flow/TutorialBurn.h"
#include "game/flow/TutorialNoel.h"
#include "game/online/AdsController.h"
#include "game/play/GameManage.h"
#include "game/play/TopBar.h"
#include "game/ui/BackgroudMusic.h"
#include "game/ui/SettingSoundMusic.h"
#include "game/ui/SoundManager.h"
#include "platform/Reachability.h"

namespace ze {

namespace {

using S = GameSetting;

void Show(const Ref<GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

void ClickSound() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
}

bool WinShown() {
  GameManage* gm = GameManage::instance.get();
  return gm && gm->_gameWin && gm->_gameWin->activeInHierarchy();
}

}  // namespace

// Shares the win panel's mapping from goal type to counter, so both panels measure the same thing.
int GameLost::GetGoalValue() { return GameWin::GoalValue(S::isFinish); }

// A counter of 30 against a STAR1 of 40 gives 0.75. The early return keeps a goal amount of zero
// from dividing.
float GameLost::GoalProgress() {
  if (S::STAR1 <= 0) return 0;
  return float(GetGoalValue()) / float(S::STAR1);
}

void GameLost::OnEnable() {
  // A lost panel behind the won one shows nothing, asks for no advertisement and takes nothing.
  if (WinShown()) {
    gameObject()->SetActive(false);
    return;
  }
  // Set only after the win check, so a panel that hid itself on its first enable leaves Start and
  // OnDisable without effect.
  shown_ = true;
  AdsController::ShowInterTransferScene();
  GameManage* gm = GameManage::instance.get();
  if (gm) gm->_checkGameOver = false;
  // Reopens the skip for this result, since the static flag outlives the panel.
  isSkip = false;
  if (BackgroudMusic* m = BackgroudMusic::Intance.get()) m->PauseMusic();
  intance = this;
  // A negative total is raised to 0 before it is credited, so a loss can't take coins out of the
  // wallet.
  if (S::Current_Coins < 1) S::Current_Coins = 0;
  // Read before the flag is set: only the first enable of this panel pays coins, takes the heart,
  // raises the counters, logs and saves.
  const bool firstShow = !resultTaken_;
  resultTaken_ = true;
  if (firstShow) GameData::AddCoins(S::Current_Coins);
  if (Text* t = txtConis.get()) t->text = std::to_string(S::Current_Coins);
  if (Text* t = txtBarCoins.get())
    if (TopBar* bar = TopBar::instance.get())
      if (Text* shownCoins = bar->txtCoins.get()) t->text = shownCoins->text;
  if (Image* bar = LoadBar.get()) bar->fillAmount = GoalProgress();
  // One heart per result, and none in the endless run.
  if (firstShow && S::Num_Levels != 0) TimerHeart::Sub_1Heart();
  TutorialNoel::EndWithoutKey();
  StartCoroutine(LostHeartFlight());
  if (AudioSource* a = audio.get()) a->set_volume(SettingSoundMusic::volumSound);
  if (firstShow) {
    PlayerPrefs::SetInt(PrefKeys::IndexGameEnd, PlayerPrefs::GetInt(PrefKeys::IndexGameEnd) + 1);
    PlayerPrefs::SetInt(PrefKeys::IndextGameLost, PlayerPrefs::GetInt(PrefKeys::IndextGameLost) + 1);
  }
  ShowReasonIcons();
  if (gm) gm->_StateGame = true;
  if (firstShow) {
    S::LogEvent("Lost_level", 1);
    S::LogEvent("Coin_earning", float(S::Current_Coins));
  }
  // Level number 0 is the endless run, so the best score lands under highScoreLevel0. Repeating
  // this on a later enable is harmless, because only a higher score is written.
  if (S::Num_Levels == 0) {
    const std::string key = "highScoreLevel" + std::to_string(S::Num_Levels);
    if (S::Current_Coins > PlayerPrefs::GetInt(key, 0)) PlayerPrefs::SetInt(key, S::Current_Coins);
  }
  // The coins, the heart and the counters of the result reach the file together, now.
  if (firstShow) PlayerPrefs::Save();
  Show(UPgradeLost, false);
  // Centred for a panel without a skip button; Start moves it to the right when the skip appears
  // beside it.
  if (GameObject* again = btnAgain.get()) again->transform()->set_localPosition({0, -212, 0});
}

// Does the work that depends on OnEnable having accepted the panel. The skip is offered only on
// the highest unlocked level, outside the endless run.
void GameLost::Start() {
  if (!shown_) return;
  const int n = S::Num_Levels;
  const bool newest = n == PrefsReader::GetInt(PrefKeys::Levels, 1);
  // The unlocked level can't grow past TOTAL_LEVEL, so on the last level a saved star is what
  // tells that it was already completed.
  const bool lastDone =
      n == LoadData::TOTAL_LEVEL && PrefsReader::GetInt(PrefKeys::NumberStar + std::to_string(n), 0) >= 1;
  if (newest && !lastDone && n != 0) {
    Show(btnSkip, true);
    if (GameObject* again = btnAgain.get()) again->transform()->set_localPosition({115, -212, 0});
    if (Text* t = skip5Gem.get()) t->text = "-" + std::to_string(S::gemSkipGame);
  }
  if (GameManage* gm = GameManage::instance.get()) gm->showSbrOrAds(PlayerPrefs::GetInt(PrefKeys::IndexGameEnd));
  // Other states, such as a pause, are left as they are.
  if (S::_gameState == S::GameState::isPlaying) S::_gameState = S::GameState::isGameover;
  TutorialBurn::isTutorial = false;
  isGameLost = true;
  LoadData::levelScroll = n;
}

// Lets time run again for whatever follows, but only if this panel was really shown.
void GameLost::OnDisable() {
  if (shown_) Time::timeScale = 1;
}

void GameLost::ShowReasonIcons() {
  struct Look {
    const char* goal;
    const char* restriction;
  };
  // Indexed by goal type, so the order of the rows matters. Row 0 has a null restriction, which is
  // never dereferenced because goal 0 returns before the restriction is read.
  static const Look looks[16] = {
      {"Icon/coin", nullptr},           {"Icon/coin", ""},
      {"Icon/coin", ""},                {"Icon/heart", ""},
      {"Icon/dish-spoon", ""},          {"Icon/coin", "Icon/no-angry"},
      {"Icon/coin", "Icon/no-fire"},    {"Icon/coin", "Icon/icontr"},
      {"Icon/coin", "Icon/no-angry"},   {"Icon/coin", "Icon/icontr"},
      {"Icon/heart", ""},               {"Icon/coin", "Icon/no-fire"},
      {"Icon/dish-spoon", "Icon/icontr"}, {"Icon/heart", "Icon/no-angry"},
      {"Icon/dish-spoon", "Icon/no-angry"}, {"Icon/heart", "Icon/icontr"},
  };
  const int goal = S::isFinish;
  if (goal < 0 || goal > 15) return;
  const Look& look = looks[goal];
  if (Image* icon = iconTypeLv.get()) icon->sprite = Sprite{look.goal};
  if (goal == 0) {
    // The endless run has no fixed restriction, so the reason comes from erroEndless instead of
    // the table.
    const char* why = erroEndless == 1 ? "Icon/no-fire" : erroEndless == 2 ? "Icon/icontr" : "Icon/no-angry";
    if (Image* icon = iconTypeError.get()) icon->sprite = Sprite{why};
    Show(isError, true);
    Show(notErro, false);
    Show(error, false);
    return;
  }
  if (*look.restriction == 0) {
    Show(typeError, false);
    Show(error, true);
    return;
  }
  Show(typeError, true);
  if (Image* icon = iconTypeError.get()) icon->sprite = Sprite{look.restriction};
  // The restriction is marked as broken only when errorPlay says it caused the loss; otherwise the
  // level fell short of its goal and the other two objects show.
  Show(isError, errorPlay);
  Show(notErro, !errorPlay);
  Show(error, !errorPlay);
}

// Plays on unscaled time so that it also runs while the game is paused. The heart stays hidden in
// the endless run, where none is taken.
Routine GameLost::LostHeartFlight() {
  co_await WaitForSecondsRealtime{0.5f};
  GameObject* h = heart.get();
  if (S::Num_Levels == 0 || !h) co_return;
  h->SetActive(true);
  Transform* t = h->transform();
  Tweens::LocalMoveX(t, 100, 1).SetUnscaled();
  // Rising for 0.4 s and then falling for 0.6 s fills the same second as the sideways move, which
  // makes an arc. The scale below grows and shrinks with the same split.
  Tweens::LocalMoveY(t, -50, 0.4f).SetEase(Ease::InOutSine).SetUnscaled().OnComplete([t] {
    Tweens::LocalMoveY(t, -180, 0.6f).SetUnscaled();
  });
  t->set_localScale({0, 0, 0});
  Tweens::Scale(t, 1.0f, 0.4f).SetUnscaled().OnComplete([t] { Tweens::Scale(t, 0.0f, 0.6f).SetUnscaled(); });
}

// Static, so it works from the GameSetting state alone and needs no panel. Without a heart it
// stops at the popup, and the level and boost state stay as they were.
void GameLost::ReplayLevel() {
  ClickSound();
  S::hasBin = S::hasBurn = false;
  if (GameData::GetHearts() < 1) {
    S::ShowBuyHeart();
    return;
  }
  if (S::_gameState != S::GameState::isPlaying) S::_gameState = S::GameState::isPlaying;
  const int n = S::Num_Levels;
  // The level's data is loaded before the scene change, from the bonus or the normal set to match
  // what was just played.
  if (S::isBonusLevel)
    LoadData::LoadInfoGameplayBonus(n, S::currentBonusLv);
  else
    LoadData::LoadInfoGameplay(n);
  FlowScenes::ChangeNow(FlowScenes::Gameplay(n));
  // Only a full stop is lifted; any other time scale is kept.
  if (Time::timeScale == 0) Time::timeScale = 1;
  errorPlay = false;
  // Boosts last for one attempt, so the replay starts with none active.
  GameData::notFireActive = GameData::doubleCoinActive = GameData::fastCookActive = false;
  NotFireBoost::isUsedFromPause = BoostFastCook::isUsedFromPause = BoostDoubleCoin::isUsedFromPause = false;
}

// The common way out for the skip and the map button, resetting the static loss reason so that it
// doesn't reach the next level.
void GameLost::Leave() {
  loadingDay(0, FlowScenes::MapOrUpgrade(S::Num_Levels));
  if (Time::timeScale == 0) Time::timeScale = 1;
  errorPlay = false;
}

// Trades gems for one star and the next level. Short of gems it opens the shop on its gem page, or
// the no-internet popup when offline, and changes no progress.
void GameLost::ButtonSkip() {
  if (GameData::GetGems() < S::gemSkipGame) {
    if (!Reachability::IsReachable()) return S::showNoInternetPopup();
    GameData::shopOpensOnGems = true;
    GameData::shopOpensOnTab3 = false;
    S::ShopShow();
    return;
  }
  // Blocks a second press from charging the gems and unlocking a level twice.
  if (isSkip) return;
  isSkip = true;
  if (GameObject* b = btnSkip.get())
    if (Button* button = b->GetComponent<Button>()) button->interactable = false;
  const int n = S::Num_Levels;
  PlayerPrefs::SetInt(PrefKeys::NumberStar + std::to_string(n), 1);
  const int reached = PrefsReader::GetInt(PrefKeys::Levels, 1);
  // With 12 levels reached this stores 13; at TOTAL_LEVEL the value stays, and the star above is
  // the only progress.
  if (reached + 1 <= LoadData::TOTAL_LEVEL) PlayerPrefs::SetInt(PrefKeys::Levels, reached + 1);
  if (SoundManager* s = SoundManager::instance()) s->Sound_cash();
  GameData::AddGems(-S::gemSkipGame);
  if (Text* price = skip5Gem.get()) {
    if (Canvas* c = price->GetComponent<Canvas>()) {
      // Gives the price its own sorting so that it is drawn at order 11 while it floats up.
      c->overrideSorting = true;
      c->sortingOrder = 11;
    }
    // The tween may finish after the object is gone, so the callback holds a Ref and tests it.
    Ref<GameObject> g(price->gameObject());
    Tweens::LocalMoveY(price->transform(), 150, 0.6f).SetUnscaled().OnComplete([g] {
      if (g) g->SetActive(false);
    });
  }
  // The skip did open the way forward, so the result no longer counts as one without a new level.
  isGameLost = false;
  AchievementControl::AddScoreAchiment(AchievementType(7), 1);
  HeartAnimationControl::isHeartAnimation = true;
  // Levels that close a restaurant, in restaurant order. Skipping level 110 matches index 2 and
  // looks up is_show_congrastRes3; if that is still 0, the congratulation is shown and this method
  // doesn't change scene.
  static constexpr int lasts[6] = {30, 70, 110, 160, 220, 280};
  for (int i = 0; i < 6; ++i)
    if (n == lasts[i] && PlayerPrefs::GetInt("is_show_congrastRes" + std::to_string(i + 1)) == 0) {
      if (GameManage* gm = GameManage::instance.get()) gm->ShowCongratulation();
      ClickSound();
      return;
    }
  Leave();
}

void GameLost::BackMap() {
  GameManage* gm = GameManage::instance.get();
  // A pending pack popup takes the first press; clearing the flag lets the next press leave.
  if (gm && gm->hasStaterPack) {
    gm->hasStaterPack = false;
    gm->SPPopupShow();
    ClickSound();
    return;
  }
  HeartAnimationControl::isHeartAnimation = true;
  Leave();
}

// Goes to the upgrade scene directly, without the tutorial check that Leave makes through
// MapOrUpgrade.
void GameLost::UpgradeScene() {
  HeartAnimationControl::isHeartAnimation = true;
  loadingDay(0, FlowScenes::Upgrade(S::Num_Levels));
  ClickSound();
}

void GameLost::loadingDay(int wait, int scene) { FlowScenes::Change(this, wait, scene); }

}  // namespace ze
