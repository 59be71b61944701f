/*
 * Offers a rewarded video on the map and pays a gem for it. WatchVideo checks the allowance and
 * the connection, ShowVideoForGem asks for the video, and its reward callback pays, hides this
 * popup and opens the confirmation.
 */
#include "game/economy/WatchAd.h"

#include "engine/sys/Log.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/SceneLoading.h"
#include "game/economy/MapVideoAllowance.h"
#include "game/economy/RewardPopupTweens.h"
#include "game/economy/watchVideoForEarn.h"
#include "game/flow/MapController.h"
#include "game/online/AdsController.h"
#include "game/ui/SoundManager.h"
#include "platform/Reachability.h"

namespace ze {

namespace {
void Hide(const Ref<GameObject>& g) {
  if (GameObject* o = g.get()) o->SetActive(false);
}
}  // namespace

GameObject* WatchAd::Show() {
  // A popup that has already registered itself in OnEnable is reactivated rather than built again.
  if (WatchAd* w = intance.get()) {
    w->gameObject()->SetActive(true);
    return w->gameObject();
  }
  return ShowUnderCanvas("Prefab/Map/WatchAd", {0, 0, 0});
}

void WatchAd::OnEnable() {
  intance = this;
  Hide(loadAdBlue);
  RewardPopupTweens::PopIn(gameObject(), 0.4f);
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  GameSetting::LogEvent("Click_to_open_watch_video_on_map", 1);
}

void WatchAd::WatchVideo() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  if (!MapVideoAllowance::Allowed()) return MapVideoAllowance::Refuse();
  if (Reachability::IsReachable()) {
    if (GameObject* l = loadAdBlue.get()) l->SetActive(true);
    ShowVideoForGem();
  } else {
    OnNoInternet();
  }
  GameSetting::LogEvent("Click_to_view_video", 1);
}

void WatchAd::showVideo() { ShowVideoForGem(); }

void WatchAd::ShowVideoForGem() {
  if (!AdsController::isHadRewarded()) {
    // WatchVideo has already turned the loading object on, and no video callback will come to hide
    // it.
    Hide(loadAdBlue);
    return GameSetting::showNoVideo();
  }
  // The popup may be gone when the video ends, so both callbacks go through a Ref and do nothing
  // if it is empty.
  Ref<WatchAd> self(this);
  AdsController::ShowRewardedVideo(
      [self] {
        if (WatchAd* w = self.get()) w->RewardGemForVideo();
      },
      [self] {
        if (WatchAd* w = self.get()) Hide(w->loadAdBlue);
      });
}

void WatchAd::RewardGemForVideo() {
  // While this flag is false, neither the gem nor the allowance is touched.
  if (!GameSetting::isNotCloseAds) return;
  Hide(loadAdBlue);
  MapVideoAllowance::Grant();
  GameData::AddGems(1);
  GameSetting::LogEvent("Gem_earning", 1);
  // These flags are set before the confirmation is shown, so they are in place when it opens.
  GameData::videoRewardIsGem = true;
  GameData::videoRewardIsHeart = false;
  gameObject()->SetActive(false);
  watchVideoForEarn::isGem = true;
  // The first reward creates the confirmation and keeps it here; later rewards reactivate the same
  // object.
  if (GameObject* r = ReWardPopUp.get()) r->SetActive(true);
  else ReWardPopUp = ShowUnderCanvas("Prefab/Map/VideoEarn", {0, 0, 0});
}

void WatchAd::OnNoInternet() {
  gameObject()->SetActive(false);
  GameSetting::showNoInternetPopup();
}

void WatchAd::clickDisAds() { GameSetting::NoAdsShow(); }

void WatchAd::Closed() {
  RewardPopupTweens::PopOut(gameObject(), 0.3f, false);
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
  if (MapController* map = MapController::instance.get()) {
    map->isCountTime = true;
    map->isShowingHandAnimation = false;
  }
}

}  // namespace ze
