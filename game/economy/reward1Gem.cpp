/*
 * Pays one gem or 100 coins for a rewarded video and stays open to show the result. Both buttons
 * lead to Continue, which checks the allowance, the connection and the video in turn and remembers
 * the chosen gift; RewardAdContinues pays it when the video reports back. ShowState redraws the
 * popup from the remaining allowance and the last chosen gift.
 */
#include "game/economy/reward1Gem.h"

#include "engine/anim/Tweens.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/economy/FreeCoinGem.h"
#include "game/economy/MapVideoAllowance.h"
#include "game/economy/RewardPopupTweens.h"
#include "game/flow/FlowDates.h"
#include "game/flow/MapController.h"
#include "game/flow/TopBarMap.h"
#include "game/online/AdsController.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/SoundManager.h"
#include "platform/Reachability.h"

namespace ze {

namespace {
void Sound(void (SoundManager::*effect)()) {
  if (SoundManager* s = SoundManager::instance()) (s->*effect)();
}
void Show(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}
}  // namespace

void reward1Gem::Start() { dayOfCreation = FlowDates::Today(); }

void reward1Gem::OnEnable() {
  intance = this;
  RewardPopupTweens::PopIn(gameObject());
  Sound(&SoundManager::SoundButtonClick);
  Show(loadAdBlue, false);
  ShowState();
  FlyIcon();
}

// Once the allowance is used up, the text changes and the CloseToCollect button disappears.
void reward1Gem::ShowState() {
  const bool usedUp = !MapVideoAllowance::Allowed();
  if (Text* t = textContinues.get()) t->text = LanguageManager::GetText(usedUp ? "569" : "568");
  if (Button* b = CloseToCollect.get()) b->gameObject()->SetActive(!usedUp);
  if (Button* b = btnCollect.get()) b->interactable = true;
  if (Text* t = textNumber.get()) t->text = isRewardGem ? "x 1" : "x 100";
}

// Animates a copy, so the original icon stays in place for the next reward. The copy rises for one
// second and is then destroyed.
void reward1Gem::FlyIcon() {
  GameObject* icon = iconReward.get();
  if (!icon) return;
  GameObject* copy = GameObject::Instantiate(icon, transform());
  if (!copy) return;
  copy->transform()->set_localPosition(icon->transform()->localPosition());
  copy->transform()->set_localScale({1, 1, 1});
  Ref<GameObject> self(copy);
  Tweens::LocalMoveY(copy->transform(), 170, 1).SetEase(Ease::OutQuad).SetUnscaled().OnComplete([self] {
    GameObject::Destroy(self);
  });
}

void reward1Gem::ContinuesClick() { Continue(true); }
void reward1Gem::Click100CoinsFree() { Continue(false); }

void reward1Gem::Continue(bool gem) {
  Sound(&SoundManager::Sound_CollectGem);
  if (!MapVideoAllowance::Allowed()) {
    RewardPopupTweens::PopOut(gameObject(), 0.2f, false);
    GameSetting::SavetimeShowAds();
    GameSetting::ShowPopupNoRewardAds1();
    return;
  }
  if (!Reachability::IsReachable()) {
    gameObject()->SetActive(false);
    Log::Info("no internet");
    return GameSetting::showNoInternetPopup();
  }
  Show(loadAdBlue, true);
  if (!AdsController::isHadRewarded()) {
    // No video will start, so the loading object shown just above is hidden again.
    Show(loadAdBlue, false);
    return GameSetting::showNoVideo();
  }
  // The gift is fixed before the video is requested, because the reward callback takes no argument
  // and reads it from here.
  isRewardGem = gem;
  videoPending_ = true;
  Ref<reward1Gem> self(this);
  AdsController::ShowRewardedVideo(
      [self] {
        if (reward1Gem* r = self.get()) r->RewardAdContinues();
      },
      [self] {
        if (reward1Gem* r = self.get()) Show(r->loadAdBlue, false);
      });
}

void reward1Gem::RewardAdContinues() {
  // One gift per video this popup asked for.
  if (!GameSetting::isNotCloseAds || !videoPending_) return;
  // Cleared before paying, so a repeated callback for the same video stops at the check above.
  videoPending_ = false;
  Show(loadAdBlue, false);
  MapVideoAllowance::Grant();
  if (isRewardGem) {
    GameData::AddGems(1);
    GameSetting::LogEvent("Gem_earning", 1);
  } else {
    GameData::AddCoins(100);
    GameSetting::LogEvent("Coin_earning", 100);
  }
  PlayerPrefs::DeleteKey("watch_full_ads");
  FreeCoinGem::isGemVideoFree = true;
  // Comes after Grant, so if this video used up the allowance, the popup shows that straight away.
  ShowState();
  FlyIcon();
}

void reward1Gem::ClosedPopup() {
  if (GameData::videoRewardIsGem) Sound(&SoundManager::Sound_CollectGem);
  RewardPopupTweens::PopOut(gameObject(), 0.3f, false);
}

void reward1Gem::ClosedPopup1Gem() {
  // Takes back the mark that RewardAdContinues sets after a paid video.
  FreeCoinGem::isGemVideoFree = false;
  Sound(&SoundManager::Sound_CollectGem);
  RewardPopupTweens::PopOut(gameObject(), 0.2f, false);
}

void reward1Gem::ClosedPopup100Coins() { ClosedPopup1Gem(); }

void reward1Gem::ClosedPopupNotDelay() {
  Sound(&SoundManager::Sound_CollectGem);
  RewardPopupTweens::PopOut(gameObject(), 0.2f, false);
  if (MapController* map = MapController::instance.get()) {
    // Lets the map's timer run again and clears its hand-animation flag, which the other closing
    // methods here don't do.
    map->isCountTime = true;
    map->isShowingHandAnimation = false;
  }
}

void reward1Gem::ClosedPopupInfo() {
  Sound(&SoundManager::Sound_CollectGem);
  // Stops further taps while the popup shrinks; ShowState makes the button usable again the next
  // time it opens.
  if (Button* b = btnCollect.get()) b->interactable = false;
  RewardPopupTweens::PopOut(gameObject(), 0.2f, true);
}

void reward1Gem::addHeart(int n) {
  Sound(&SoundManager::SoundButtonClick);
  // The wallet keeps hearts within their cap.
  GameData::AddHearts(n);
  if (TopBarMap* bar = TopBarMap::instance.get()) {
    bar->updateHeart();
    if (Text* t = bar->txtGems.get()) t->text = std::to_string(GameData::GetGems());
  }
}

}  // namespace ze
