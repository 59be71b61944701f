/*
 * Maps levels to restaurants and upgrade scenes, opens the game's popups, and answers questions
 * about tutorials, upgrades and remote settings from flags and preferences. The popup methods
 * differ mainly in prefab and position and share ShowUnderCanvas; the shop openers first set flags
 * in GameData that choose where the shop opens. Questions about the current restaurant go from
 * Num_Levels through RestaurantOfLevel, so its level limits affect them all.
 */
#include "game/core/GameSetting.h"

#include <charconv>
#include <ctime>

#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/sys/Log.h"
#include "engine/sys/WallClock.h"
#include "game/core/GameData.h"
#include "game/core/KeyUpgrade.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneLoading.h"
#include "game/economy/MapVideoAllowance.h"
#include "game/flow/TopBarMap.h"
#include "game/flow/TutorialBurn.h"
#include "game/flow/TutorialController.h"
#include "game/flow/TutorialEndless.h"
#include "game/flow/TutorialNoel.h"
#include "game/flow/TutorialRes2.h"
#include "game/flow/TutorialRes3.h"
#include "game/flow/TutorialRes4.h"
#include "game/flow/TutorialRes6.h"
#include "game/flow/TutorialRes7.h"
#include "game/flow/TutorialRestaurant1.h"
#include "game/online/LogEventController.h"
#include "game/online/PlistParser.h"
#include "game/ui/TranslateUtilities.h"
#include "platform/Reachability.h"

namespace ze {

// Each limit is the last level of its restaurant: 30 gives 1, 31 gives 2, 160 gives 4 and 161
// gives 5. Levels of 0 or less fall into the first, and everything above 280 into the seventh. The
// level numbers in HasTutorial's table follow these limits and must move with them.
int GameSetting::RestaurantOfLevel(int level) {
  if (level <= 30) return 1;
  if (level <= 70) return 2;
  if (level <= 110) return 3;
  if (level <= 160) return 4;
  if (level <= 220) return 5;
  if (level <= 280) return 6;
  return 7;
}

// Level 75 is in restaurant 3 and gives scene 8; the results are the even numbers from 4 to 16.
int GameSetting::UpgradeSceneOfLevel(int level) { return 2 + 2 * RestaurantOfLevel(level); }

namespace {

const Vector3 kOne{1, 1, 1};
const Vector3 kZero{0, 0, 0};

}  // namespace

GameObject* GameSetting::ShopShow() { return ShowUnderCanvas("Prefab/gamePlay/IAPScreen", {-80, 0, 0}, &kZero); }
GameObject* GameSetting::NoAdsShow() { return ShowUnderCanvas("Prefab/NoAdsPopup", {0, 0, 0}, &kOne); }
GameObject* GameSetting::RatingShow() {
  GameObject* g = ShowUnderCanvas("Prefab/Rating", {0, 0, 0}, &kOne);
  if (g) g->SetActive(true);
  return g;
}
GameObject* GameSetting::ShowGameLost() { return ShowUnderCanvas("Prefab/gamePlay/GameLose", {0, -25, 0}, &kOne); }
GameObject* GameSetting::ShowBuyHeart() { return ShowUnderCanvas("Prefab/gamePlay/BuyHeart", {0, 0, 0}, nullptr); }
GameObject* GameSetting::ShowLostHeart() { return ShowUnderCanvas("Prefab/gamePlay/LostHeart", {0, 0, 0}, nullptr); }
GameObject* GameSetting::showPopupEarn() { return ShowUnderCanvas("Prefab/ComeBackPopup", {0, 0, 0}, &kOne); }
GameObject* GameSetting::SPPopupShow() {
  // GameData::GrantStarterPack writes this key, so a bought pack is not offered again and callers
  // get null.
  if (PlayerPrefs::HasKey(PrefKeys::IsBuyStarterPack)) return nullptr;
  return ShowUnderCanvas("Prefab/StarterPack", {0, inGamePlay ? 0.0f : 781.0f, 0}, &kOne, "StarterPack");
}

void GameSetting::coinsPopupShow() {
  // Written even for coins, because gemPopupShow leaves the flag true for the rest of the run.
  GameData::shopOpensOnGems = false;
  ShopShow();
}

void GameSetting::gemPopupShow() {
  GameData::shopOpensOnGems = true;
  ShopShow();
}

void GameSetting::BuyBoost() {
  // Without a network the call ends before the flag is set, so a later shop opening is not sent to
  // that tab by this attempt.
  if (!Reachability::IsReachable()) return;
  GameData::shopOpensOnTab3 = true;
  ShopShow();
}

void GameSetting::ShowPopupNoRewardAds1() { showPopupEarn(); }

namespace {
void ShowNotice(const char* textKey) {
  GameObject* g = ShowUnderCanvas("Prefab/Ads/Notice", {0, 0, 0}, &kOne);
  if (!g) return;
  if (auto* label = g->GetComponentInChildren<TranslateUtilities>()) {
    label->keyTranslate = textKey;
    label->SetFont();
  }
}
}  // namespace

void GameSetting::showNoVideo() { ShowNotice("AdsNoVideo"); }
void GameSetting::showNoInternetPopup() { ShowNotice("AdsNoInternet"); }
void GameSetting::ShowBoostShop() { Log::Error("Show Boost Shop"); }

void GameSetting::LogEvent(const std::string& name, float value) {
  char buf[32];
  // to_chars ignores the locale and picks the shorter of the plain and exponent forms: 250 gives
  // "250", 100000 gives "1e+05". It adds no terminating zero, so the string is built up to r.ptr.
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  LogEventController::SendEvent(name, std::string(buf, r.ptr));
}

void GameSetting::SavetimeShowAds() {
  addTimeAds = MapVideoAllowance::MinutesToMidnight();
#ifndef NDEBUG
  addTimeAds = 1;  // debug builds wait a minute, as does the test mode
#endif
  MapVideoAllowance::Lock(float(addTimeAds));
}

bool GameSetting::isTutorial() {
  return TutorialRestaurant1::isTutorial || TutorialController::isTutorial || TutorialRes2::isTutorial ||
         TutorialBurn::isTutorial || TutorialNoel::isTutorial || TutorialRes3::isTutorial ||
         TutorialRes4::isTutorial || TutorialRes6::isTutorial || TutorialRes7::isTutorial ||
         TutorialEndless::isTutorial;
}

bool GameSetting::HasTutorial() {
  struct Due {
    const char* key;
    int level;  // 0: any level
  };
  static constexpr Due table[] = {{"TutorialSeafoodDay1", 161}, {"TutorialDay1", 0},      {"TutorialRes2Day1", 31},
                                  {"TutorialRes2Day2", 32},     {"TutorialDay1Res3", 71}, {"TutorialDay2Res3", 72},
                                  {"TutorialDay1Res4", 111},    {"TutorialDay2Res4", 112}, {"TutorialPizzaDay1", 221},
                                  {"TutorialSubwayDay1", 281}};
  // A tutorial is due while its key is missing and its level is the current one. The level 0 entry
  // matches everywhere, so until "TutorialDay1" is stored the answer is true on any level.
  for (const Due& d : table)
    if ((d.level == 0 || d.level == Num_Levels) && !PlayerPrefs::HasKey(d.key)) return true;
  return false;
}

// A missing upgrade key counts as 0 and so as not full; one key below 3 settles the answer. A
// restaurant without a list is reported as not full.
bool GameSetting::isFullUpgradeInRestaurant(int restaurant) {
  const std::vector<std::string>* keys = KeyUpgrade::ShopList(restaurant);
  if (!keys) return false;
  for (const std::string& k : *keys)
    if (PlayerPrefs::GetInt(k, 0) < 3) return false;
  return true;
}

bool GameSetting::isFullUpgradeResCurrent() { return isFullUpgradeInRestaurant(RestaurantOfLevel(Num_Levels)); }

// Parses the stored list anew on each call. A list that does not parse or lacks the key gives ""
// and leaves the preference of that name untouched; a found entry is also written to that
// preference.
std::string GameSetting::getValueFromKeyInPlist(const std::string& key) {
  auto entries = PlistParser::ReadPlistText(PlayerPrefs::GetString(PrefKeys::KeyContentPlist));
  if (!entries) return "";
  auto it = entries->find(key);
  if (it == entries->end()) return "";
  PlayerPrefs::SetString(key, it->second);
  return PlayerPrefs::GetString(key);
}

}  // namespace ze
