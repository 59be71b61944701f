/*
 * Runs the won screen's video offer from two preferences: the count of granted videos and the
 * moment the current window began. Start reads them to choose between an open offer and a running
 * countdown, and Update turns a finished countdown back into an offer. A granted video passes from
 * ClickWatchAds to RewardDoubleCoins, where CountVideo decides whether the button locks. timeLeft
 * and isCoutingTime are static and outlast one won screen, while paid_ belongs to one instance and
 * limits it to a single payout.
 */
#include "game/economy/AdGameWin.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/economy/AchievementControl.h"
#include "game/flow/FlowDates.h"
#include "game/flow/GameWin.h"
#include "game/online/AdsController.h"

namespace ze {

namespace {
constexpr const char* kCount = "keyNumWatchAdinGameWin";
constexpr const char* kStart = "keyTimeWatchAdinGameWin";

// Negative when the stored moment lies ahead of the clock, a case CountVideo tests for.
double SecondsSince(const char* key) { return FlowDates::GetMoment(key).SecondsUntil(FlowDates::Now()); }
}  // namespace

float AdGameWin::WindowSeconds() {
#ifndef NDEBUG
  return 1200;  // debug builds run the short test timings
#else
  return 3600;  // a remote list cannot shorten it for players
#endif
}

// Without a stored start there is nothing to wait for. Otherwise 1200 s into a 3600 s window
// leaves 2400. A clock set back would give more than the full length, so the clamp caps it there.
float AdGameWin::LockLeft() {
  if (!PlayerPrefs::HasKey(kStart)) return 0;
  const double left = double(WindowSeconds()) - SecondsSince(kStart);
  return float(std::clamp(left, 0.0, double(WindowSeconds())));
}

// The count rises first, then the window's age is tested. With a 3600 s window, a fifth video at
// 1500 s returns true and locks; a fifth at 3700 s begins a new window with count 1 and returns
// false.
bool AdGameWin::CountVideo() {
  if (!PlayerPrefs::HasKey(kStart)) {
    FlowDates::SetMoment(kStart, FlowDates::Now());
    PlayerPrefs::SetInt(kCount, 1);
    return false;
  }
  const int n = PlayerPrefs::GetInt(kCount, 0) + 1;
  PlayerPrefs::SetInt(kCount, n);
  const double elapsed = SecondsSince(kStart);
  // A clock set back counts as a window that has run its length.
  if (elapsed >= double(WindowSeconds()) || elapsed < 0) {
    PlayerPrefs::SetInt(kCount, 1);
    FlowDates::SetMoment(kStart, FlowDates::Now());
    return false;
  }
  return n >= kVideosPerWindow;
}

void AdGameWin::Start() {
  GameSetting::timeDelayAdWin = WindowSeconds();
  if (PlayerPrefs::GetInt(kCount, 0) >= kVideosPerWindow && LockLeft() > 0) {
    if (!PlayerPrefs::HasKey(keyTimeQuitGame)) FlowDates::SetMoment(keyTimeQuitGame, FlowDates::Now());
    timeLeft = LockLeft();
    isCoutingTime = true;
    SetUsable(false);
  } else {
    // The old start moment stays in place, so the next CountVideo finds it expired and begins a
    // new window.
    if (PlayerPrefs::GetInt(kCount, 0) >= kVideosPerWindow) PlayerPrefs::SetInt(kCount, 0);
    timeLeft = 0;
    isCoutingTime = false;
    SetUsable(true);
  }
  if (Text* t = txtCoinReward.get()) t->text = std::to_string(GameSetting::Current_Coins);
  if (GameObject* p = popupReward.get()) p->SetActive(false);
}

void AdGameWin::SetUsable(bool on) {
  if (Button* b = btnCurrent.get()) {
    // paid_ overrides the request, so a countdown that ends on a paid screen does not revive its
    // button.
    b->interactable = on && !paid_;
    if (Image* i = b->GetComponent<Image>(); i && (on ? spriteActive : spriteDisActive))
      i->sprite = on ? spriteActive : spriteDisActive;
  }
  if (GameObject* r = btnReward.get()) r->SetActive(on);
  if (GameObject* d = timeDelay.get()) d->SetActive(!on);
}

void AdGameWin::Update() {
  if (!isCoutingTime) return;
  // Wall-clock time: the countdown runs on while the game is paused.
  timeLeft = LockLeft();
  if (timeLeft > 0) {
    if (Text* t = txtTimerAd.get()) t->text = GameData::FormatMinutesSeconds(timeLeft);
    return;
  }
  PlayerPrefs::SetInt(kCount, 0);
  isCoutingTime = false;
  SetUsable(true);
}

void AdGameWin::SaveCountdown() {
  if (!isCoutingTime) return;
  PlayerPrefs::SetFloat(keyTimeLeftCouting, timeLeft);
  FlowDates::SetMoment(keyTimeQuitGame, FlowDates::Now());
}

void AdGameWin::OnDisable() { SaveCountdown(); }
void AdGameWin::OnApplicationQuit() { SaveCountdown(); }

void AdGameWin::OnApplicationPause(bool paused) {
  if (paused) return SaveCountdown();
  if (isCoutingTime) timeLeft = LockLeft();
}

void AdGameWin::ClickWatchAds() {
  if (paid_ || isCoutingTime) return;
  if (!AdsController::isHadRewarded()) return GameSetting::showNoVideo();
  // Disabled before the video starts, so a second click cannot request another one.
  if (Button* b = btnCurrent.get()) b->interactable = false;
  // The screen may be gone when the video ends; the callbacks then find an empty handle and do
  // nothing.
  Ref<AdGameWin> self(this);
  AdsController::ShowRewardedVideo(
      [self] {
        if (AdGameWin* a = self.get()) a->RewardDoubleCoins();
      },
      [self] {
        // A video closed without reward leaves the offer as it was.
        if (AdGameWin* a = self.get())
          if (!a->paid_ && !isCoutingTime)
            if (Button* b = a->btnCurrent.get()) b->interactable = true;
      });
}

void AdGameWin::RewardDoubleCoins() {
  if (paid_) return;
  // Set before the payout, so a repeated call returns at the check above instead of adding the
  // already doubled total.
  paid_ = true;
  if (Button* b = btnCurrent.get()) b->interactable = false;
  if (GameObject* p = popupReward.get()) p->SetActive(true);
  if (GameWin* w = GameWin::intance.get()) w->FixPositionButton();
  AchievementControl::CountVideoWatched();
  if (CountVideo()) {
    timeLeft = LockLeft();
    isCoutingTime = true;
    SetUsable(false);
  }
  // The won screen already paid the level's coins; the video pays them once more.
  const int extra = GameSetting::Current_Coins;
  // Only the copy taken above is added: with 40 coins for the level, the wallet gains 40 and the
  // texts show 80.
  GameData::AddCoins(extra);
  GameSetting::LogEvent("Coin_earning", float(extra));
  GameSetting::Current_Coins += extra;
  if (Text* t = txtLevelCoins.get()) t->text = std::to_string(GameSetting::Current_Coins);
  if (Text* t = txtCoinReward.get()) t->text = std::to_string(GameSetting::Current_Coins);
  PlayerPrefs::Save();
}

}  // namespace ze
