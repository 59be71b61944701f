/*
 * Runs the lucky wheel's panel, from opening it to paying what the disc landed on. Open settles an
 * unclaimed result, decides between the free spin and the paid ladder, and slides the panel in;
 * Claim pays the stored result and moves on to the ladder. The state lives in PlayerPrefs:
 * SpinTime holds the ladder step, WheelDate and WheelTime decide the free spin, and the pending
 * key holds a result not yet paid. SpinWheel does the turning, and while it spins, opening,
 * closing and buying are refused.
 */
#include "game/economy/WheelScene.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/Tweens.h"
#include "engine/media/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/DateTime.h"
#include "engine/sys/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/economy/AchievementControl.h"
#include "game/economy/SpinResult.h"
#include "game/economy/SpinWheel.h"
#include "game/flow/FlowDates.h"
#include "game/flow/MapController.h"
#include "game/flow/TutorialBonus.h"
#include "game/online/AdsController.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/WhatNew.h"
#include "platform/Reachability.h"

namespace ze {

namespace {

enum class Credit { Coins, Gems, NotFire, DoubleCoin, FastCook };

// The segment keywords in the order they are tested, with what each credits and from
// which SpinWheel row; slot and reward are the label indices (-1: none).
struct Segment {
  const char* keyword;
  Credit credit;
  const char* item;
  const char* event;
  // slot indexes txtSpinSlot and reward indexes txtSpinReward. The two lists are ordered
  // differently: "spin" fills slot 3 but reward 7.
  int slot, reward;
  // Puts an "x" before the amount, as in "x5"; the coin rows show the bare number.
  bool xPrefix;
};
constexpr Segment kSegments[] = {
    {"spin", Credit::Gems, "Get1Gem", "Gem_earning", 3, 7, true},
    {"coin1", Credit::Coins, "Coins", "Coin_earning", 0, 0, false},
    {"gems", Credit::Gems, "Gems", "Gem_earning", 2, 2, true},
    {"jackpot", Credit::Gems, "Heart", nullptr, -1, 6, true},
    {"instant", Credit::FastCook, "InstantCook", nullptr, -1, 5, true},
    {"organic", Credit::DoubleCoin, "EcoBooster", nullptr, -1, 4, true},
    {"teflon", Credit::NotFire, "Teflon", nullptr, -1, 3, true},
    {"coin2", Credit::Coins, "TryAgain", nullptr, 1, 1, false},
};

void Interactable(const Ref<Button>& b, bool on) {
  if (Button* x = b.get()) x->interactable = on;
}

// The component stays enabled even when the button is turned off, so that only interactable and
// the object's active state decide whether it can be used.
void Shown(const Ref<Button>& b, bool on) {
  if (Button* x = b.get()) {
    x->interactable = on;
    x->set_enabled(true);
    x->gameObject()->SetActive(on);
  }
}

SpinWheel* Disc() { return SpinWheel::Instance.get(); }

bool DevelopmentBuild() {
#ifndef NDEBUG
  return true;
#else
  return false;
#endif
}

}  // namespace

// Walks kSegments and stops at the first match, so one name pays one row. A name containing
// "coin2" passes the first seven rows and credits the "TryAgain" amount as coins; that row has no
// event, so nothing is logged.
int WheelScene::GrantSpinReward(const std::string& name) {
  for (const Segment& s : kSegments) {
    if (name.find(s.keyword) == std::string::npos) continue;
    const int amount = LoadData::OnGetRewardItem(s.item);
    switch (s.credit) {
      case Credit::Coins: GameData::AddCoins(amount); break;
      case Credit::Gems: GameData::AddGems(amount); break;
      case Credit::NotFire: GameData::AddNotFire(amount); break;
      case Credit::DoubleCoin: GameData::AddDoubleCoin(amount); break;
      case Credit::FastCook: GameData::AddFastCook(amount); break;
    }
    if (s.event) GameSetting::LogEvent(s.event, float(amount));
    return amount;
  }
  return 0;
}

int WheelScene::LadderStep() {
  const int step = PlayerPrefs::GetInt("SpinTime", 0);
  // After the spin at step 4 the stored value is 5, which reads as 4 again, so the last gem offer
  // repeats.
  return step < 5 ? step : 4;
}

int WheelScene::PriceOf(int step) {
  const int price = LoadData::OnGetPriceSpin(step);
  return price < 1 ? step : price;
}

double WheelScene::onGetTimeLeft() {
  const DateTime now = FlowDates::Now();
  // Without a stored time the answer is a full day, which is not due. Callers therefore test
  // WheelDate first to recognise a wheel with no such record.
  const DateTime next = PlayerPrefs::HasKey("WheelTime") ? DateTime::FromOADate(FlowDates::GetOADate("WheelTime"))
                                                         : now.AddSeconds(86400);
  return now.SecondsUntil(next);
}

std::string WheelScene::ToReadableString(double seconds) {
  // Negative and non-finite values become 0 before the cast, since converting a non-finite double
  // to long is undefined. Fractions are dropped: 3661.9 gives "01:01:01".
  const long total = std::isfinite(seconds) && seconds > 0 ? long(seconds) : 0;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02ld:%02ld:%02ld", total / 3600 % 24, total / 60 % 60, total % 60);
  return buf;
}

void WheelScene::OpenWheel() {
  // Counted before the lookup, so requests in a scene without a wheel count too.
  ++opened;
  if (WheelScene* w = instance.get()) return w->Open();
  Log::Info("lucky wheel is not in this scene");
}

void WheelScene::Awake() {
  if (!instance) instance = this;
  wheel = panel;
}

void WheelScene::Start() {
  if (GameObject* l = loadingAds.get()) l->SetActive(false);
  if (GameObject* c = comeBackText.get()) c->SetActive(false);
  const bool due = !PlayerPrefs::HasKey("WheelDate") || onGetTimeLeft() < 0;
  if (due) {
    if (Image* w = wheelTexture.get()) w->color = Color::White();
    // This pulse loops without end; Claim kills it and sets the scale back to 1.
    if (GameObject* b = wheelButton.get())
      Tweens::Scale(b->transform(), 1.08f, 0.6f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine).SetUnscaled();
  }
  FillLabels();
}

void WheelScene::FillLabels() {
  for (const Segment& s : kSegments) {
    const int amount = LoadData::OnGetRewardItem(s.item);
    const std::string label = (s.xPrefix ? "x" : "") + std::to_string(amount);
    // The label lists may be shorter than the table expects; an index past the end is skipped.
    if (s.slot >= 0 && size_t(s.slot) < txtSpinSlot.size())
      if (Text* t = txtSpinSlot[size_t(s.slot)].get()) t->text = label;
    if (s.reward >= 0 && size_t(s.reward) < txtSpinReward.size())
      if (Text* t = txtSpinReward[size_t(s.reward)].get()) t->text = label;
  }
}

// Gives way to the tutorial bonus and the news popup: while either is visible, an open panel is
// hidden at once, without the closing slide.
void WheelScene::Update() {
  GameObject* p = panel.get();
  if (!p || !p->activeSelf()) return;
  const bool bonus = TutorialBonus::intance && TutorialBonus::intance->gameObject()->activeInHierarchy();
  const bool news = WhatNew::intance && WhatNew::intance->gameObject()->activeInHierarchy();
  if (bonus || news) p->SetActive(false);
}

void WheelScene::OnApplicationPause(bool paused) {
  GameObject* p = panel.get();
  SpinWheel* disc = Disc();
  // Only a resting wheel with nothing to claim gets its video offer back.
  if (!paused || !p || !p->activeSelf() || (disc && disc->spinning) || PlayerPrefs::HasKey(SpinResult::kPendingKey))
    return;
  // Step 1 is the video offer; at other steps the button is left as it is.
  if (PlayerPrefs::GetInt("SpinTime", 0) == 1) Shown(spineMore, true);
}

void WheelScene::Open() {
  GameObject* p = panel.get();
  if (!p) return;
  SpinWheel* disc = Disc();
  // Reopening would reset the disc's angle in the middle of a spin.
  if (p->activeSelf() && disc && disc->spinning) return;
  if (Text* j = txtJackpot.get()) {
    j->text = LanguageManager::GetText("856");
    const std::string& lang = LanguageManager::GetLanguage();
    j->bestFit = lang != "JA" && lang != "CN";
  }
  // CloseWheel writes this key and a due free spin removes it, so the day is stored again on each
  // opening until the wheel is next closed.
  if (!PlayerPrefs::HasKey("SpineWhell_Open")) {
    PlayerPrefs::SetInt("day_spine_open", FlowDates::Today());
    PlayerPrefs::Save();
  }
  // A result left unclaimed (the map left or the game quit mid-popup) is paid now.
  if (PlayerPrefs::HasKey(SpinResult::kPendingKey)) {
    const std::string pending = PlayerPrefs::GetString(SpinResult::kPendingKey);
    PlayerPrefs::DeleteKey(SpinResult::kPendingKey);
    GrantSpinReward(pending);
    if (GameObject* c = congratsPopUp.get()) c->SetActive(false);
  }
  if (comeBackText) comeBackText->SetActive(false);
  // Free without a WheelDate; with one, the time left must be below zero.
  bool freeSpin = true;
  if (PlayerPrefs::HasKey("WheelDate")) {
    totalSeconds = onGetTimeLeft();
    freeSpin = totalSeconds < 0;
    if (freeSpin) {
      PlayerPrefs::DeleteKey("SpineWhell_Open");
      // A new free spin starts the ladder over, as a missing SpinTime reads as 0.
      PlayerPrefs::DeleteKey("SpinTime");
    }
  }
  if (freeSpin && !DevelopmentBuild()) GameSetting::LogEvent("WheelPlayed", 1);
  if (Image* w = wheelTexture.get()) w->color = Color::White();
  p->SetActive(true);
  // A closing slide may still be running, and its completion would hide the panel that has just
  // been shown.
  Tweens::Kill(p);
  p->transform()->set_localPosition({40, 800, 0});
  Tweens::LocalMoveY(p->transform(), -5, 0.4f).SetUnscaled();
  if (GameObject* o = wheelObjects.get()) o->SetActive(true);
  // Follows the deletion of SpinTime above, because outside free mode it reads the ladder step for
  // the button's label.
  SetFreeSpinMode(freeSpin);
  if (disc) disc->SetAngle();
  Interactable(closeButton, true);
}

void WheelScene::CloseWheel() {
  SpinWheel* disc = Disc();
  if (disc && disc->spinning) return;
  if (MapController* map = MapController::instance.get())
    if (AudioSource* a = map->audioMap.get())
      if (!a->isPlaying()) a->Play();
  if (GameObject* p = panel.get()) {
    // The panel stays active until it has slid out, and may be destroyed meanwhile, hence the Ref.
    Ref<GameObject> self(p);
    Tweens::LocalMoveY(p->transform(), 800, 0.4f).SetUnscaled().OnComplete([self] {
      if (GameObject* o = self.get()) o->SetActive(false);
    });
  }
  PlayerPrefs::SetInt("SpineWhell_Open", 1);
  PlayerPrefs::Save();
}

// Puts the button, lights and disc back to rest, pays the pending result if there is one, then
// offers the ladder. A second call finds no pending key and pays nothing.
void WheelScene::Claim() {
  if (GameObject* b = wheelButton.get()) {
    Tweens::Kill(b);
    b->transform()->set_localScale({1, 1, 1});
  }
  SpinWheel* disc = Disc();
  if (disc) {
    if (GameObject* l = disc->lightsReward.get()) l->SetActive(false);
    if (GameObject* l = disc->lightsNormal.get()) l->SetActive(true);
    if (GameObject* l = disc->lightsSpin.get()) l->SetActive(true);
    disc->transform()->set_localRotationZ(0);
  }
  if (GameObject* c = congratsPopUp.get()) c->SetActive(false);
  Interactable(closeButton, true);
  // The stored result is the claim: deleting it first pays it once.
  if (PlayerPrefs::HasKey(SpinResult::kPendingKey)) {
    const std::string name = PlayerPrefs::GetString(SpinResult::kPendingKey);
    PlayerPrefs::DeleteKey(SpinResult::kPendingKey);
    if (Button* m = spineMore.get()) m->set_enabled(true);
    GrantSpinReward(name);
    PlayerPrefs::Save();
  }
  // Whether the claimed spin was free or paid, the next offer is a further spin.
  SetFreeSpinMode(false);
  if (disc) disc->SetAngle();
}

void WheelScene::SetFreeSpinMode(bool on) {
  Shown(spinButton, on);
  Shown(spineMore, !on);
  if (!on) RefreshLadder();
}

// Depends on the order of the button's children: the first carries the text, the second is the gem
// icon. With the icon shown, the text moves 9 units left to make room.
void WheelScene::SetLadderLabel(const std::string& text, bool gemIcon) {
  GameObject* more = spineMore ? spineMore->gameObject() : nullptr;
  if (!more) return;
  if (GameObject* label = more->transform()->childCount() > 0 ? more->transform()->GetChild(0)->gameObject() : nullptr) {
    if (Text* t = label->GetComponent<Text>()) t->text = text;
    label->transform()->set_localPosition({gemIcon ? -9.0f : 0.0f, 6, 0});
  }
  if (more->transform()->childCount() > 1) more->transform()->GetChild(1)->gameObject()->SetActive(gemIcon);
}

// Step 1 shows the video text, steps 2 to 4 a gem price; at step 0 the label is left alone.
void WheelScene::RefreshLadder() {
  int step = LadderStep();
  if (step == 1) {
    if (Reachability::IsReachable()) return SetLadderLabel(LanguageManager::GetText("855"), false);
    // Offline the video step is skipped for good.
    PlayerPrefs::SetInt("SpinTime", 2);
    // Keeps the local step equal to the stored one, so the gem price is shown in this same call.
    step = 2;
  }
  if (step >= 2 && step <= 4)
    SetLadderLabel(LanguageManager::GetText("732") + " X" + std::to_string(PriceOf(step - 1)), true);
}

void WheelScene::SpinMore() {
  SpinWheel* disc = Disc();
  if (!disc || disc->spinning) return;
  // Runs before the step is read, since being offline can move it from 1 to 2 and so turn the
  // video offer into a gem spin.
  RefreshLadder();
  const int step = LadderStep();
  if (step == 1) return WatchVideoForSpin();
  if (step < 2 || step > 4) return;
  // Prices lag the ladder by one: step 3 costs PriceOf(2), and its callback stores 4. The advance
  // is handed to Spin2gems rather than made here, so this method doesn't move the ladder by
  // itself.
  disc->Spin2gems(PriceOf(step - 1), [step] { PlayerPrefs::SetInt("SpinTime", step + 1); });
}

void WheelScene::WatchVideoForSpin() {
  if (GameObject* l = loadingAds.get()) l->SetActive(true);
  if (!AdsController::isHadRewarded()) {
    // Neither callback will run without a video, so the loading object is hidden here.
    if (GameObject* l = loadingAds.get()) l->SetActive(false);
    return GameSetting::showNoVideo();
  }
  Ref<WheelScene> self(this);
  AdsController::ShowRewardedVideo(
      [self] {
        if (WheelScene* w = self.get()) w->RewardGemForVideo();
      },
      [self] {
        if (WheelScene* w = self.get())
          if (GameObject* l = w->loadingAds.get()) l->SetActive(false);
      });
}

void WheelScene::RewardGemForVideo() {
  if (GameObject* l = loadingAds.get()) l->SetActive(false);
  // Counted before the step check, so the video counts as watched even if the ladder has left step
  // 1.
  AchievementControl::CountVideoWatched();
  // Only step 1 earns a spin from a video; otherwise just the label is refreshed.
  if (PlayerPrefs::GetInt("SpinTime", 0) != 1) return RefreshLadder();
  SetLadderLabel(LanguageManager::GetText("732"), false);
  // Blocks another tap during the 0.3 s wait, while SpinTime is still 1 and would offer a second
  // video.
  Interactable(spineMore, false);
  Invoke("VideoSpin", 0.3f, [this] {
    PlayerPrefs::SetInt("SpinTime", 2);
    if (SpinWheel* disc = Disc()) disc->FreeSpinAds();
  }, true);
}

}  // namespace ze
