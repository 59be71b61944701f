/*
 * Pays coins or gems for rewarded videos and for shares that count once, from a popup with two
 * sides. A tap must pass the day's allowance and the network check before ShowVideo asks for an
 * ad; the ad's success callback leads to Grant, which pays and then opens the gift popup. The
 * chosen side is kept in statics, which the share rewards read to pick currency and amount. Saved
 * keys decide which buttons turn grey when the popup is enabled. The cooldown is separate state:
 * saveTimeAds writes its three keys and CooldownLeft reads them.
 */
#include "game/economy/FreeCoinGem.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/DateTime.h"
#include "engine/sys/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/SceneLoading.h"
#include "game/economy/MapVideoAllowance.h"
#include "game/economy/RewardPopUp.h"
#include "game/economy/RewardPopupTweens.h"
#include "game/economy/reward1Gem.h"
#include "game/flow/FlowDates.h"
#include "game/online/AdsController.h"
#include "game/ui/SoundManager.h"
#include "platform/Reachability.h"

namespace ze {

namespace {
void SetShown(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}
// Texts are coloured only below the child at index 4, so the order of the button's children
// matters; without a fifth child only the images change.
void Tint(Button* b, Color c) {
  for (Image* i : b->gameObject()->GetComponentsInChildren<Image>()) i->color = c;
  if (Transform* fifth = b->transform()->GetChild(4))
    for (Text* t : fifth->gameObject()->GetComponentsInChildren<Text>()) t->color = c;
}
}  // namespace

GameObject* FreeCoinGem::Show() {
  // A popup that still exists is switched on again instead of building a second one; OnEnable is
  // what fills intance.
  if (FreeCoinGem* f = intance.get()) {
    f->gameObject()->SetActive(true);
    return f->gameObject();
  }
  return ShowUnderCanvas("Prefab/Map/FreeCoinGem", {0, 0, 0});
}

void FreeCoinGem::GreyOutButton(Button* b) {
  if (!b) return;
  // The tint comes first because the tick is among the button's child images; whitening it before
  // the tint would leave it grey.
  Tint(b, Color{0.5f, 0.5f, 0.5f, 1});
  if (Transform* check = b->transform()->Find("Checkmark")) {
    check->gameObject()->SetActive(true);
    if (Image* i = check->gameObject()->GetComponent<Image>()) i->color = Color::White();
  }
  b->interactable = false;
}

void FreeCoinGem::RestoreButton(Button* b) {
  if (!b) return;
  Tint(b, Color::White());
  if (Transform* check = b->transform()->Find("Checkmark")) check->gameObject()->SetActive(false);
  b->interactable = true;
}

// The stored dates count in days, hence the factor 86400. With 300 minutes saved the length is
// 18000 seconds; set the clock back one day and the raw remainder is 104400, which the clamp cuts
// to 18000. Reaching zero also deletes the switch key, so later calls return at the first test.
double FreeCoinGem::CooldownLeft() {
  if (!PlayerPrefs::HasKey(kCooldownOn)) return 0;
  const double start = FlowDates::GetOADate(kCooldownStart), end = FlowDates::GetOADate(kCooldownEnd);
  const double length = std::max(0.0, (end - start) * 86400.0);
  // Its own end moment, apart from the hearts popup's rest; a clock set back never stretches it.
  const double left = std::clamp((end - FlowDates::Now().ToOADate()) * 86400.0, 0.0, length);
  if (left <= 0) PlayerPrefs::DeleteKey(kCooldownOn);
  return left;
}

void FreeCoinGem::Start() {
  if (GameData::shopOpensOnGems) ChooseFreeGem();
  else ChooseFreeCoin();
}

void FreeCoinGem::OnEnable() {
  intance = this;
  RewardPopupTweens::PopIn(gameObject());
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  if (PlayerPrefs::HasKey("LikeFB")) {
    GreyOutButton(coinFBLikeButton.get());
    GreyOutButton(gemFBLikeButton.get());
  }
  if (PlayerPrefs::HasKey("Twitter")) {
    GreyOutButton(coinTwitterButton.get());
    GreyOutButton(gemTwitterButton.get());
  }
  // This button is set both ways, so it becomes usable again on the next enable once neither key
  // is present.
  if (PlayerPrefs::HasKey("isLoginFB") || PlayerPrefs::HasKey("isReward5GemFB")) GreyOutButton(connectFBButton.get());
  else RestoreButton(connectFBButton.get());
  cooldownMinutes = GameData::adVideoDelayMinutes;
  // Overlays are closed on each enable, so a loading sign or gift left open last time does not
  // come back with the popup.
  SetShown(TimeWatchAds, false);
  SetShown(reward100Coins, false);
  SetShown(reward1Gem, false);
  SetShown(loadAdBlue, false);
}

void FreeCoinGem::ChooseFreeCoin() {
  coinChoose = true;
  gemChoose = false;
  if (Image* i = BgGem.get()) i->color = Color{0.6f, 0.6f, 0.6f, 1};
  if (Image* i = BgCoin.get()) i->color = Color::White();
  SetShown(panelCoinFree, true);
  SetShown(panelGemFree, false);
}

void FreeCoinGem::ChooseFreeGem() {
  coinChoose = false;
  gemChoose = true;
  if (Image* i = BgGem.get()) i->color = Color::White();
  if (Image* i = BgCoin.get()) i->color = Color{0.6f, 0.6f, 0.6f, 1};
  SetShown(panelCoinFree, false);
  SetShown(panelGemFree, true);
}

void FreeCoinGem::watchVideoButton() { Video(false); }
void FreeCoinGem::watchVideoButton1Gem() { Video(true); }

void FreeCoinGem::Video(bool gem) {
  isGemVideoFree = gem;
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  // Both refusals come before the loading sign is shown, so neither early return has to hide it.
  if (!MapVideoAllowance::Allowed()) return MapVideoAllowance::Refuse();
  if (!Reachability::IsReachable()) {
    Log::Info("no internet");
    return GameSetting::showNoInternetPopup();
  }
  SetShown(loadAdBlue, true);
  if (gem) ShowVideoForGem();
  else ShowVideoForCoins();
}

void FreeCoinGem::ShowVideo100coins() {
  // Grant sets this flag, so this entry starts no further video while a gift is still pending.
  if (!GameData::freeVideoRewardPending) ShowVideoForCoins();
}

void FreeCoinGem::showVideo1Gem() {
  if (!GameData::freeVideoRewardPending) ShowVideoForGem();
}

void FreeCoinGem::ShowVideoForCoins() { ShowVideo(false); }
void FreeCoinGem::ShowVideoForGem() { ShowVideo(true); }

void FreeCoinGem::ShowVideo(bool gem) {
  if (!AdsController::isHadRewarded()) {
    SetShown(loadAdBlue, false);
    return GameSetting::showNoVideo();
  }
  // The ad ends later, possibly after the popup has been destroyed, so both callbacks go through a
  // Ref and test it instead of using this.
  Ref<FreeCoinGem> self(this);
  AdsController::ShowRewardedVideo(
      [self, gem] {
        if (FreeCoinGem* f = self.get()) f->Grant(gem);
      },
      [self] {
        if (FreeCoinGem* f = self.get()) SetShown(f->loadAdBlue, false);
      });
}

void FreeCoinGem::Grant(bool gem) {
  SetShown(loadAdBlue, false);
  // The allowance hears of a video only when it is granted; the failure callback leaves it
  // untouched.
  MapVideoAllowance::Grant();
  // The gift is paid here, once per granted video; its popup only shows it.
  if (gem) {
    GameData::AddGems(1);
    GameSetting::LogEvent("Gem_earning", 1);
  } else {
    GameData::AddCoins(100);
    GameSetting::LogEvent("Coin_earning", 100);
  }
  isGemVideoFree = true;
  GameData::freeVideoRewardPending = true;
  GameObject* gift = (gem ? reward1Gem : reward100Coins).get();
  // The payment is already done at this point, so a missing gift object costs only the display.
  if (!gift) return;
  // The ze:: prefix is needed because the member reward1Gem hides the type of the same name inside
  // this class.
  if (auto* r = gift->GetComponent<ze::reward1Gem>()) r->isRewardGem = gem;
  gift->SetActive(true);
}

void FreeCoinGem::RewardCallBack() { Grant(false); }
void FreeCoinGem::RewardCallBack1Gem() { Grant(true); }

void FreeCoinGem::TwitterButton() {
  Invoke("TwitterReward", 1, [this] { TwitterReward(); }, true);
}

void FreeCoinGem::PinterestButton() {
  Invoke("PinterestReward", 1, [this] { PinterestReward(); }, true);
}

// The key is tested when the delayed call runs, not at the tap: after two quick taps the first
// call writes the key and the second returns here unpaid.
void FreeCoinGem::TwitterReward() {
  if (PlayerPrefs::HasKey("Twitter")) return;  // each share pays once
  RewardPopUp::isCoin = coinChoose;
  RewardPopUp::numberReward = coinChoose ? 100 : 2;
  showPopup();
  PlayerPrefs::SetInt("Twitter", 1);
  GreyOutButton(coinTwitterButton.get());
  GreyOutButton(gemTwitterButton.get());
}

void FreeCoinGem::PinterestReward() {
  if (PlayerPrefs::HasKey("Pinterest")) return;
  RewardPopUp::isCoin = coinChoose;
  // The gem side pays 1 here, against 2 for the Twitter share.
  RewardPopUp::numberReward = coinChoose ? 100 : 1;
  showPopup();
  // The share has no button of its own here; the video buttons stay as they are.
  PlayerPrefs::SetInt("Pinterest", 1);
}

void FreeCoinGem::showPopup() {
  GameObject* canvas = GameObject::Find("Canvas");
  // An instantiated prefab carries the "(Clone)" suffix, so this finds a reward popup that is
  // already open and avoids stacking a second.
  if (canvas && canvas->transform()->Find("Reward(Clone)")) return;
  const Vector3 one{1, 1, 1};
  if (GameObject* g = ShowUnderCanvas("Prefab/Reward", {0, 0, 0}, &one)) g->SetActive(true);
}

void FreeCoinGem::HidePopUp() {
  SetShown(PopUpMS, false);
  SetShown(ConTentMessage, false);
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
}

void FreeCoinGem::ClosedPopup() {
  RewardPopupTweens::PopOut(gameObject(), 0.2f, true);
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
}

// Start and end are both stored, so CooldownLeft can work out the length even if cooldownMinutes
// has changed since. At 300 minutes the end lies 18000 seconds after the start.
void FreeCoinGem::saveTimeAds() {
  const DateTime now = FlowDates::Now();
  PlayerPrefs::SetInt(kCooldownOn, 1);
  FlowDates::SetOADate(kCooldownStart, now.ToOADate());
  FlowDates::SetOADate(kCooldownEnd, now.AddSeconds(double(cooldownMinutes) * 60).ToOADate());
}

}  // namespace ze
