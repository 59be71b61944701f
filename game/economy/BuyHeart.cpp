/*
 * Sells a refill of hearts for gems or grants one heart for a rewarded video, then lets the video
 * offer rest. The rest lives in the player prefs as a marker key with a start and an end date, so
 * it runs on while the popup is closed. PayHeartVideo writes these keys, VideoRestLeft reads and
 * finally deletes them, and Update turns the answer into a countdown or a working button. A level
 * picked without hearts waits in GameData until ClosePending finds a heart and opens it.
 */
#include "game/economy/BuyHeart.h"

#include <algorithm>
#include <cstdio>

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneLoading.h"
#include "game/economy/AchievementControl.h"
#include "game/flow/DragSelectLevel.h"
#include "game/flow/FlowDates.h"
#include "game/flow/MapController.h"
#include "game/flow/TopBarMap.h"
#include "game/online/AdsController.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/SoundManager.h"

namespace ze {

namespace {
using S = GameSetting;

void Sound(void (SoundManager::*effect)()) {
  if (SoundManager* s = SoundManager::instance()) (s->*effect)();
}

// In seconds: 900 with the extra-heart purchase, 1800 without.
double RestLength() { return PlayerPrefs::HasKey(PrefKeys::BoostShopHeart) ? 15 * 60.0 : 30 * 60.0; }

void Shrink(GameObject* g, float seconds) {
  Ref<GameObject> self(g);
  Tweens::Scale(g->transform(), 0.0f, seconds).SetEase(Ease::InBack).SetUnscaled().OnComplete([self] {
    if (GameObject* o = self.get()) o->SetActive(false);
  });
}
}  // namespace

double BuyHeart::VideoRestLeft() {
  if (!PlayerPrefs::HasKey(kRestKey)) return 0;
  const DateTime end = DateTime::FromOADate(FlowDates::GetOADate(kRestEnd));
  // A clock set back never stretches the rest beyond its length.
  const double left = std::min(DateTime::Now().SecondsUntil(end), RestLength());
  // While the rest runs the keys stay untouched. Once it is over the marker goes with both dates,
  // so later calls return 0 at the first test.
  if (left > 0) return left;
  PlayerPrefs::DeleteKey(kRestKey);
  PlayerPrefs::DeleteKey(kRestStart);
  PlayerPrefs::DeleteKey(kRestEnd);
  GameData::freeVideoRewardPending = false;
  return 0;
}

void BuyHeart::OnEnable() {
  intance = this;
  GameData::heartCap = (PlayerPrefs::HasKey(PrefKeys::BoostShopHeart) || !S::isBoostHeart) ? 5 : 3;
  if (Text* t = content.get()) t->text = LanguageManager::GetText(GameData::GetHearts() >= 1 ? "854" : "733");
  if (Text* t = TimeWatchAdsForHeart.get()) t->gameObject()->SetActive(false);
  if (GameObject* p = timePopup.get()) p->SetActive(false);
  if (GameObject* l = loadAdBlue.get()) l->SetActive(false);
  SetVideoButton(true);
  transform()->set_localScale({0, 0, 0});
  Tweens::Scale(transform(), 1.0f, 0.4f).SetEase(Ease::OutBack).SetUnscaled();
  Sound(&SoundManager::SoundButtonClick);
}

// Switches both clickability and visibility, so a resting offer disappears instead of showing
// greyed out.
void BuyHeart::SetVideoButton(bool on) {
  if (Button* b = watchVideoForHeart.get()) {
    b->interactable = on;
    b->gameObject()->SetActive(on);
  }
}

void BuyHeart::Update() {
  // No marker means no rest, which spares the other frames the date work.
  if (!PlayerPrefs::HasKey(kRestKey)) return;
  const double left = VideoRestLeft();
  // VideoRestLeft has just deleted the marker, so this branch runs once per rest and later frames
  // stop at the first test.
  if (left <= 0) {
    SetVideoButton(true);
    if (Text* t = TimeWatchAdsForHeart.get()) t->gameObject()->SetActive(false);
    if (GameObject* p = timePopup.get()) p->SetActive(false);
    return;
  }
  // Fractions are cut off: 899.6 seconds left become 899 and show as 14:59. A rest is at most 30
  // minutes, so dropping whole hours loses nothing.
  const int whole = int(left);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", (whole / 60) % 60, whole % 60);
  if (Text* t = TimeWatchAdsForHeart.get()) {
    t->text = buf;
    t->gameObject()->SetActive(true);
  }
  if (GameObject* p = timePopup.get()) p->SetActive(true);
  SetVideoButton(false);
}

void BuyHeart::ClosePending() {
  // The level picked without hearts opens once a heart is really there.
  if (!GameData::reopenLevelAfterHeart || GameData::GetHearts() < 1) return;
  // Cleared before the level opens so that one pick opens it once; with no heart yet, the early
  // return keeps the request for a later close.
  GameData::reopenLevelAfterHeart = false;
  showLevel(GameData::levelAwaitingHeart);
}

void BuyHeart::Buy1Heart() {
  Sound(&SoundManager::SoundButtonClick);
  GameData::heartCap = PlayerPrefs::HasKey(PrefKeys::BoostShopHeart) ? 5 : 3;
  if (GameData::GetHearts() >= GameData::heartCap) return;  // full
  if (GameData::GetGems() >= kRefillGems) {
    GameData::AddHearts(GameData::heartCap);
    GameData::AddGems(-kRefillGems);
    // The wallet rolls the top bar's gems to the new balance.
    if (TopBarMap* bar = TopBarMap::instance.get()) bar->updateHeart();
    S::LogEvent("Gem_spending", kRefillGems);
    S::LogEvent("Buy_heart_HUD", 1);
    Shrink(gameObject(), 0.2f);
    // Has to follow AddHearts, because the waiting level opens only when a heart is counted.
    ClosePending();
    return;
  }
  transform()->set_localScale({0, 0, 0});
  if (TopBarMap* bar = TopBarMap::instance.get()) bar->gemPopupShow();
  else S::gemPopupShow();
  gameObject()->SetActive(false);
}

void BuyHeart::watchAndPlay() {
  if (GameObject* l = loadAdBlue.get()) l->SetActive(true);
  S::LogEvent("Watch_video_get_1_heart", 1);
  if (!AdsController::isHadRewarded()) {
    if (GameObject* l = loadAdBlue.get()) l->SetActive(false);
    S::showNoVideo();
    return;
  }
  if (GameObject* l = loadAdBlue.get()) l->SetActive(false);
  // The popup can be gone by the time the video ends, so the callback holds a Ref instead of a
  // bare pointer.
  Ref<BuyHeart> self(this);
  AdsController::ShowRewardedVideo(
      [self] {
        // Paid even when the popup went meanwhile: the player watched the video.
        if (BuyHeart* b = self.get()) b->RewardCallBack();
        else PayHeartVideo();
      },
      [] {});
}

void BuyHeart::RewardCallBack() {
  if (!PayHeartVideo()) return;
  SetVideoButton(false);
  if (GameObject* r = RewardHeartPopUp.get()) r->SetActive(true);
  else ShowUnderCanvas("Prefab/gamePlay/RewardHeartPopUp", {0, 0, 0});
  gameObject()->SetActive(false);
}

bool BuyHeart::PayHeartVideo() {
  // With isNotCloseAds unset nothing is credited and no rest begins; RewardCallBack then leaves
  // the popup as it is.
  if (!S::isNotCloseAds) return false;
  AchievementControl::AddScoreAchiment(AchievementType(9), 1);  // videos watched
  GameData::videoRewardIsGem = false;
  GameData::videoRewardIsHeart = true;
  // The heart is paid here, once per granted video; the confirmation only shows it.
  GameData::AddHearts(1);
  PlayerPrefs::SetInt(kRestKey, 1);
  PlayerPrefs::DeleteKey("watch_full_ads");
  const DateTime now = DateTime::Now();
  FlowDates::SetOADate(kRestStart, now.ToOADate());
  // A video granted at 12:00 without the extra-heart purchase rests until 12:30. Should the
  // purchase follow during the rest, VideoRestLeft caps the wait at the shorter 15 minutes.
  FlowDates::SetOADate(kRestEnd, now.AddSeconds(RestLength()).ToOADate());
  GameData::freeVideoRewardPending = true;
  return true;
}

void BuyHeart::ClosedPopup() {
  Shrink(gameObject(), 0.3f);
  Sound(&SoundManager::SoundButtonClosed);
  ClosePending();
}

void BuyHeart::showLevel(int level) {
  TopBarMap* bar = TopBarMap::instance.get();
  // Checked again here because the method is static and can be called without ClosePending.
  if (GameData::GetHearts() < 1) {
    if (bar && bar->buyHeart) bar->buyHeart->SetActive(true);
    return;
  }
  DragSelectLevel::StartLevel(level, false);
  GameObject* screen = nullptr;
  // The popup's own level screen is preferred; the map's serves when there is no popup or its
  // reference is empty.
  if (BuyHeart* b = intance.get()) screen = b->_levelScreenOpen.get();
  if (!screen)
    if (MapController* map = MapController::instance.get()) screen = map->levelScreen.get();
  if (screen) screen->SetActive(true);
}

}  // namespace ze
