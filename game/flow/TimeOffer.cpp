/*
 * Runs the button from stored keys: updateStateOffer picks the offer and starts two repeating
 * steps, one for the icons and one for the countdown. The first-time offer comes before the
 * weekday one, and at its end it hands over, shows the last chance or closes. Both steps share
 * `offerRunning` and end through CancelInvoke. The gift's pulse is a separate chain of tweens that
 * restarts itself.
 */
#include "game/flow/TimeOffer.h"

#include <chrono>
#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/WallClock.h"
#include "game/core/GameSetting.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneLoading.h"
#include "game/economy/StarterPackControler.h"
#include "game/flow/FlowDates.h"
#include "game/flow/MapController.h"
#include "game/ui/LanguageManager.h"
#include "platform/Reachability.h"

namespace ze {

namespace {

using S = GameSetting;

void Show(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}

bool Bought() { return PlayerPrefs::HasKey(PrefKeys::IsBuyStarterPack); }

}  // namespace

// Negative once the moment has passed. An end at 10.9 s and a clock at 9.2 s give 10 - 9 = 1.
double TimeOffer::SecondsLeft(const char* key) {
  using std::chrono::floor;
  using std::chrono::seconds;
  // Whole seconds of both clocks: the label and the end agree on the second. The wall clock,
  // as the starter pack's own countdown reads it, so both show the same time.
  const auto end = floor<seconds>(FlowDates::GetMomentPoint(key));
  const auto now = floor<seconds>(WallClock::Now());
  return double((end - now).count());
}

void TimeOffer::OnEnable() {
  intance = this;
  if (!Reachability::IsReachable()) ShowPlain();
  S::endScaleGift = false;
  if (Bought()) {
    gameObject()->SetActive(false);
    return;
  }
  // The first showing waits for Start: the map's lives timer loads the offer schedule on
  // its own activation, after this one.
  if (started_) updateStateOffer();
}

// `PushNoti` is stored on the first start with the offer, so the notification is scheduled at most
// once.
void TimeOffer::Start() {
  started_ = true;
  if (!Bought()) updateStateOffer();
  Pulse();
  if (PlayerPrefs::GetString("HasOffer1") == "true" && !PlayerPrefs::HasKey("PushNoti")) {
    PlayerPrefs::SetInt("PushNoti", 1);
    if (!Bought()) {
#ifdef NDEBUG
      // With FirstTimeOffer at 24, (24 - 2) * 3600 is 79200 s; a debug build counts minutes for
      // hours and waits 1320 s.
      const float unit = 3600;
#else
      const float unit = 60;
#endif
      // Two hours before the end of an offer longer than that.
      S::showLocalNotification(LanguageManager::GetText("922"), std::fabs(S::FirstTimeOffer - 2) * unit);
    }
  }
}

void TimeOffer::Update() { CheckBuyStaterPack(); }

void TimeOffer::OnApplicationPause(bool paused) {
  if (!paused) updateStateOffer();
}

void TimeOffer::CheckBuyStaterPack() {
  if (Bought()) gameObject()->SetActive(false);
}

void TimeOffer::ShowPlain() {
  Show(iconGift, false);
  if (timeoOffer) timeoOffer->gameObject()->SetActive(false);
  Show(iconBtnNormal, true);
}

// Safe to call again: a running step is left alone. The first repeat comes after 1 s, so the step
// also runs at once. It is scheduled before that run because the step may call CancelInvoke, which
// would otherwise miss it.
void TimeOffer::Repeat(const char* name, void (TimeOffer::*step)()) {
  if (IsInvoking(name)) return;
  InvokeRepeating(name, 1, 1, [this, step] { (this->*step)(); }, true);
  (this->*step)();
}

void TimeOffer::updateStateOffer() {
  if (PlayerPrefs::GetString("HasOffer1") == "true") {
    // The end is stored only once, so restarting the game does not extend the offer.
    if (!PlayerPrefs::HasKey("TimePack1"))
      FlowDates::SetMomentPoint(
          "TimePack1", WallClock::Now() + std::chrono::duration_cast<FlowDates::TimePoint::duration>(
                                                   std::chrono::duration<double>(double(S::FirstTimeOffer) * 3600)));
    offerRunning = true;
    S::HasOffer1 = true;
    Repeat("RefreshOfferIcons", &TimeOffer::RefreshOfferIcons);
    Repeat("TickFirstOffer", &TimeOffer::TickFirstOffer);
  } else if (PlayerPrefs::GetString("HasOffer") == "true") {
    offerRunning = true;
    Repeat("RefreshOfferIcons", &TimeOffer::RefreshOfferIcons);
    Repeat("TickScheduledOffer", &TimeOffer::TickScheduledOffer);
  } else {
    ShowPlain();
  }
}

void TimeOffer::RefreshOfferIcons() {
  // Checked each second, so losing the connection hides the gift and its return brings it back
  // while the offer runs.
  const bool on = offerRunning && Reachability::IsReachable();
  Show(iconGift, on);
  if (timeoOffer) timeoOffer->gameObject()->SetActive(on);
  Show(iconBtnNormal, !on);
}

void TimeOffer::TickFirstOffer() {
  if (!PlayerPrefs::HasKey("TimePack1")) return;
  const double left = SecondsLeft("TimePack1");
  if (timeoOffer) timeoOffer->text = StarterPackControler::CountdownText(left);
  if (left <= 0) CheckFirstTimeFinish();
}

void TimeOffer::TickScheduledOffer() {
  const double left = SecondsLeft("TimePack");
  if (timeoOffer) timeoOffer->text = StarterPackControler::CountdownText(left);
  if (left > 0) return;
  PlayerPrefs::DeleteKey("TimePack");
  PlayerPrefs::DeleteKey("HasOffer");
  offerRunning = false;
  ShowPlain();
  CancelInvoke();
}

// A running weekday offer takes over, and only this countdown is cancelled so the icon refresh
// goes on. `HasOffer1` stays "true", so a later updateStateOffer comes through here again. Without
// a weekday offer, a missing `LastShowOffer` gives the last-chance label; otherwise the first
// offer's keys are closed.
void TimeOffer::CheckFirstTimeFinish() {
  const bool scheduled = PlayerPrefs::GetString("HasOffer") == "true";
  if (!PlayerPrefs::HasKey("LastShowOffer") || scheduled) {
    offerRunning = true;
    if (scheduled) {
      CancelInvoke("TickFirstOffer");
      Repeat("TickScheduledOffer", &TimeOffer::TickScheduledOffer);
      return;
    }
    if (timeoOffer) timeoOffer->text = LanguageManager::GetText("941");
    S::isShowLastChange = true;
  } else {
    offerRunning = false;
    PlayerPrefs::DeleteKey("TimePack1");
    PlayerPrefs::SetString("HasOffer1", "No");
    // While the popup is open the icons are left as they are.
    if (!StarterPackControler::intance) ShowPlain();
  }
  CancelInvoke();
}

void TimeOffer::SetImageLastChange() {
  Show(iconGift, false);
  Show(iconBtnNormal, true);
  if (timeoOffer) timeoOffer->gameObject()->SetActive(false);
}

void TimeOffer::SetTextLastChange() {
  Show(iconGift, true);
  Show(iconBtnNormal, false);
  if (timeoOffer) {
    timeoOffer->gameObject()->SetActive(true);
    timeoOffer->text = LanguageManager::GetText("941");
  }
}

void TimeOffer::ClickButtonSP() {
  if (!Reachability::IsReachable()) return S::showNoInternetPopup();
  if (StarterPackControler::intance) return;  // one popup at a time
  const Vector3 one{1, 1, 1};
  // The popup starts 781 units up and slides to the centre in 0.5 s.
  if (GameObject* g = ShowUnderCanvas("Prefab/StarterPack", {0, 781, 0}, &one, "StarterPack"))
    Tweens::LocalMove(g->transform(), {0, 0, 0}, 0.5f);
  S::isTapStarterPack = true;
}

// One round widens the gift, then stretches it, 1.2 s each, and calls Pulse again. Setting
// endScaleGift or losing the gift ends the chain.
void TimeOffer::Pulse() {
  if (S::endScaleGift) return;
  Ref<TimeOffer> self(this);
  GameObject* gift = iconGift.get();
  if (!gift) return;
  if (!MapController::instance || !gift->activeInHierarchy()) {
    // Looks again a moment later: the gift may show once an offer starts.
    Tweens::Number(this, 0, 1, 1.2f, [](float) {}).OnComplete([self] {
      if (self) self->Pulse();
    });
    return;
  }
  Tweens::Scale(gift->transform(), Vector3{1.1f, 1, 1.1f}, 1.2f).OnComplete([self] {
    if (!self || !self->iconGift || S::endScaleGift) return;
    Tweens::Scale(self->iconGift->transform(), Vector3{1, 1.1f, 1}, 1.2f).OnComplete([self] {
      if (self) self->Pulse();
    });
  });
}

}  // namespace ze
