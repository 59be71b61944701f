/*
 * Draws the wallet and the refill clock on the bar and opens popups from its buttons. Start
 * creates missing wallet preferences and sets the heart cap before the first updateHeart, which
 * depends on it. Coin and gem changes go through RollTo, which starts from the number on screen,
 * so an effect can first lower the text with onUpdateCoinGem and then let updateCoinGem roll it
 * up. updateHeart is more than drawing: it also starts or stops the countdown in TimerHeart.
 * Update follows the video cooldown held in the MapVideoAllowance preferences.
 */
#include "game/flow/TopBarMap.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/anim/Tweens.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/PrefKeys.h"
#include "game/core/PrefsReader.h"
#include "game/core/SceneLoading.h"
#include "game/economy/BoostShopControler.h"
#include "game/economy/DailyTaskControl.h"
#include "game/economy/FreeCoinGem.h"
#include "game/economy/WatchAd.h"
#include "game/economy/MapVideoAllowance.h"
#include "game/flow/FlowDates.h"
#include "game/flow/TimerHeart.h"
#include "game/online/AdsController.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/SoundManager.h"
#include "platform/Reachability.h"

namespace ze {

namespace {

// Reads the leading digits of the label. Text that doesn't start with a number, or a number too
// large for int, leaves v at 0, so a roll then starts from 0.
int ShownNumber(const Text* t) {
  if (!t) return 0;
  int v = 0;
  const std::string& s = t->text;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

void Show(const Ref<GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

// May be null when the label is unset or has no parent; callers check before use.
GameObject* Parent(const Ref<Text>& t) { return t ? t->gameObject()->parentObject() : nullptr; }

}  // namespace

TopBarMap::TopBarMap() { creationDay = FlowDates::Today(); }

void TopBarMap::Start() {
  if (!PlayerPrefs::HasKey(PrefKeys::PlayerCoins)) PlayerPrefs::SetInt(PrefKeys::PlayerCoins, 0);
  GameSetting::PlayerCoins = PlayerPrefs::GetInt(PrefKeys::PlayerCoins);
  // A player without a stored gem count starts with 3, written to disk at once.
  if (!PlayerPrefs::HasKey(PrefKeys::PlayerGems)) {
    PlayerPrefs::SetInt(PrefKeys::PlayerGems, 3);
    PlayerPrefs::Save();
  }
  GameSetting::PlayerGems = PlayerPrefs::GetInt(PrefKeys::PlayerGems);
  if (Text* t = txtCoins.get()) t->text = std::to_string(GameSetting::PlayerCoins);
  if (Text* t = txtGems.get()) t->text = std::to_string(GameSetting::PlayerGems);
  // Set before updateHeart, which compares the heart count with it and picks the locked slots from
  // it.
  GameData::heartCap = PlayerPrefs::HasKey(PrefKeys::BoostShopHeart) ? 5 : 3;
  updateHeart();
  if (TimeWatchAds) TimeWatchAds->gameObject()->SetActive(false);
  Show(DelayTimePopup, false);
}

void TopBarMap::RollTo(Text* t, int value) {
  if (!t) return;
  // The start is the number on screen, not the old wallet value, so a roll begun during another
  // continues from where the label stands.
  int shown = ShownNumber(t);
  if (shown == value) return;
  // The tween runs for a second and the label may be gone by then, so it holds a Ref and checks it
  // at each step.
  Ref<Text> ref(t);
  Tweens::Number(this, float(shown), float(value), 1, [ref](float v) {
    // Rounded, not cut off: 124.6 shows as 125.
    if (Text* x = ref.get()) x->text = std::to_string(int(std::lround(v)));
  }).SetUnscaled();
}

void TopBarMap::updateCoinGem() {
  ++coinGemRefreshes;
  RollTo(txtCoins.get(), GameData::GetCoins());
  RollTo(txtGems.get(), GameData::GetGems());
}

// Changes only the labels, not the stored amounts. With 10 gems stored and 2 on their way the
// label shows 8, and the next updateCoinGem rolls it to 10. An amount of 0 leaves its label as it
// is.
void TopBarMap::onUpdateCoinGem(int coins, int gems) {
  if (gems > 0)
    if (Text* t = txtGems.get()) t->text = std::to_string(PlayerPrefs::GetInt(PrefKeys::PlayerGems) - gems);
  if (coins >= 1)
    if (Text* t = txtCoins.get()) t->text = std::to_string(PlayerPrefs::GetInt(PrefKeys::PlayerCoins) - coins);
}

void TopBarMap::updateHeart() {
  ++heartRefreshes;
  const int n = GameData::GetHearts();
  const int max = GameData::heartCap;
  GameObject* box = Parent(txtTimeHeart);
  Show(addHeart, true);
  if (n >= max) {
    if (box) box->SetActive(false);
    // At the cap the countdown is stopped here too, so TimerHeart::Update grants nothing more.
    TimerHeart::isCoutingTimer = false;
    TimerHeart::timeLeft = 0;
    if (Text* t = txtTimeHeart.get()) t->text = LanguageManager::GetText("804");
  } else {
    if (box) box->SetActive(true);
    // Only an exact 0 starts a full wait; a running countdown must survive the redraws, or each
    // refresh would push the next heart back.
    if (TimerHeart::timeLeft == 0) TimerHeart::FixTimeLeft();
  }
  if (BoostShopControler* shop = BoostShopControler::instance.get())
    if (Text* t = shop->numberHeart.get()) t->text = std::to_string(n);
  const bool extra = PlayerPrefs::HasKey(PrefKeys::BoostShopHeart);
  for (size_t i = 0; i < Heart.size(); ++i) {
    Image* img = Heart[i].get();
    if (!img) continue;
    const char* sprite = int(i) < n ? "MapScreen/heart_on" : "MapScreen/heart_off";
    // Slots above the cap stay locked until the extra hearts are bought.
    if (!extra && int(i) >= max) sprite = "MapScreen/heart_ice";
    img->sprite = Sprite{sprite};
  }
}

void TopBarMap::CheckUpgrade() {
  struct Task {
    const char* key;
    int kind;
  };
  static constexpr Task tasks[] = {{"TaskEasyType3", 3}, {"TaskNormalType9", 9}, {"TaskHardType15", 15}};
  // The return ends the loop at the first active task, so one upgrade scores once even if several
  // tasks are marked active.
  for (const Task& t : tasks)
    if (PlayerPrefs::GetString(t.key) == PrefKeys::Active) return DailyTaskControl::AddScoreDaily(DailyTaskType(t.kind), 1);
}

void TopBarMap::StartCooldown(float minutes) {
  // One reading of the clock serves both ends, so the stored span is exactly the requested
  // minutes. OLE Automation dates count in days: 36 minutes is 0.025.
  const DateTime now = FlowDates::Now();
  SetDouble(MapVideoAllowance::kWaitStart, now.ToOADate());
  SetDouble(MapVideoAllowance::kWaitEnd, now.AddSeconds(double(minutes) * 60).ToOADate());
  PlayerPrefs::SetInt(MapVideoAllowance::kWaitOn, 1);
}

void TopBarMap::saveTimeAdsOnMap(float minutes) { MapVideoAllowance::Lock(minutes); }

void TopBarMap::saveTimeAds() {
  // Both values are in minutes; test mode cuts the configured delay to a tenth, for example 20 to
  // 2.
  StartCooldown(GameData::TestModeOn() ? GameSetting::timeDelayWatchAds * 0.1f : GameData::adVideoDelayMinutes);
}

std::string TopBarMap::Countdown(double seconds) {
  // Negative, infinite and NaN durations all show as 0:00:00, and fractions of a second are
  // dropped.
  long total = std::isfinite(seconds) && seconds > 0 ? long(std::floor(seconds)) : 0;
  long days = total / 86400, h = total % 86400 / 3600, m = total % 3600 / 60, s = total % 60;
  char buf[48];
  // 90061 s gives "1d 1:01:01"; 3725 s gives "1:02:05".
  if (days > 0)
    std::snprintf(buf, sizeof buf, "%ldd %ld:%02ld:%02ld", days, h, m, s);
  else
    std::snprintf(buf, sizeof buf, "%ld:%02ld:%02ld", h, m, s);
  return buf;
}

void TopBarMap::Update() {
  // With neither a lock nor a wait stored there is nothing to count down, and the widgets keep
  // their last state.
  if (!PlayerPrefs::HasKey(MapVideoAllowance::kLockDay) && !PlayerPrefs::HasKey(MapVideoAllowance::kWaitOn)) return;
  MapVideoAllowance::Refresh();
  // Read after Refresh, so the widgets follow the state it leaves. If the wait has just been
  // cleared, this same frame still swaps the buttons back before the early return takes over.
  const bool waiting = PlayerPrefs::HasKey(MapVideoAllowance::kWaitOn);
  cooldownSecondsLeft = MapVideoAllowance::WaitLeft();
  if (Text* t = TimeWatchAdsOnMap.get()) {
    t->gameObject()->SetActive(waiting);
    t->text = Countdown(cooldownSecondsLeft);
  }
  auto showButton = [](const Ref<Button>& b, bool on) {
    if (Button* x = b.get()) {
      x->interactable = on;
      x->gameObject()->SetActive(on);
    }
  };
  showButton(btnWatchAds, !waiting);
  showButton(DisWatchAds, waiting);
}

void TopBarMap::ShowWatchAd() { WatchAd::Show(); }
void TopBarMap::ShowFreeCoinGem() { FreeCoinGem::Show(); }

void TopBarMap::ShowCoinPopup() {
  if (!Reachability::IsReachable()) return GameSetting::showNoInternetPopup();
  // These flags are shared and keep their values between openings, so both are set to choose the
  // page.
  GameData::shopOpensOnGems = false;
  GameData::shopOpensOnTab3 = false;
  GameSetting::ShopShow();
}

void TopBarMap::ShowGemPopup() {
  if (!Reachability::IsReachable()) return GameSetting::showNoInternetPopup();
  GameData::shopOpensOnGems = true;
  GameData::shopOpensOnTab3 = false;
  GameSetting::ShopShow();
}

void TopBarMap::ShowBoostShop() {
  if (!Reachability::IsReachable()) return GameSetting::showNoInternetPopup();
  GameData::shopOpensOnTab3 = true;
  GameSetting::ShopShow();
}

void TopBarMap::coinsPopupShow() {
  GameData::shopOpensOnGems = false;
  GameSetting::ShopShow();
}

void TopBarMap::gemPopupShow() {
  GameData::shopOpensOnGems = true;
  GameSetting::ShopShow();
}

void TopBarMap::ShowBuyHeart() {
  if (GameData::GetHearts() < GameData::heartCap) Show(buyHeart, true);
}

void TopBarMap::ClickBuyHeart() {
  // Offered only below the cap, whatever the cap is.
  if (GameData::GetHearts() >= GameData::heartCap) return;
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  Show(buyHeart, true);
}

void TopBarMap::IapPackShow() {
  const Vector3 one{1, 1, 1};
  ShowUnderCanvas("Prefab/Tutorial/PackIAP", {0, 0, 0}, &one);
}

void TopBarMap::NoAdsShow() { GameSetting::NoAdsShow(); }

void TopBarMap::SetDouble(std::string_view key, double value) { FlowDates::SetOADate(key, value); }
// The preference is read as text and parsed, so ParseOADateText decides what an absent or
// malformed value gives.
double TopBarMap::GetDouble(std::string_view key) { return StringToDouble(PlayerPrefs::GetString(key)); }
double TopBarMap::StringToDouble(std::string_view text) { return DateTime::ParseOADateText(text); }
void TopBarMap::DeleTeFileSave(std::string_view key) { PlayerPrefs::DeleteKey(key); }

}  // namespace ze
