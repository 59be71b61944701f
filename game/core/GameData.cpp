/*
 * Reads and changes the player's balances, which live in the preferences, or in memory for coins
 * and gems while the test wallet is active. AddCoins and AddGems read the balance through the
 * getters and hand it to AddBalance, which checks the sum, writes it and refreshes what shows it.
 * SpendCoinsGems takes its own path, because two balances must be checked before either is
 * written; it scores an achievement and logs events but redraws nothing here. Hearts, boosters and
 * missions go to the preferences in test mode too.
 */
#include "game/core/GameData.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/Log.h"
#include "engine/sys/Random.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/core/PlayerGameData.h"
#include "game/core/PrefKeys.h"
#include "game/core/PrefsReader.h"
#include "game/economy/AchievementControl.h"
#include "game/economy/DailyTaskControl.h"
#include "game/economy/NeedBuyCus.h"
#include "game/flow/TopBarMap.h"
#include "game/online/AdsController.h"
#include "game/upgrades/UpgradeManage.h"

namespace ze {

bool GameData::TestModeOn() {
#ifndef NDEBUG
  return testModeActive || AdsController::TestOn();
#else
  return false;
#endif
}

namespace {

// Test mode plays on one balance, picked when it turns on and kept in memory only, so the
// saved wallet is never touched by it.
struct TestWallet {
  bool on = false;
  int coins = 0, gems = 0;
};

// Returns the test balances while AdsController::TestOn() holds, else null, which callers read as
// "use the preferences". Turning the mode off clears the flag, so the next time it comes on a new
// amount is drawn, the same for coins and gems.
TestWallet* ActiveTestWallet() {
  static TestWallet w;
  if (!AdsController::TestOn()) {
    w.on = false;
    return nullptr;
  }
  if (!w.on) {
    w.on = true;
    w.coins = w.gems = Random::RangeInclusive(5000, 8999);
  }
  return &w;
}

}  // namespace

int GameData::GetCoins() {
  if (TestWallet* t = ActiveTestWallet()) return t->coins;
  return PrefsReader::GetInt(PrefKeys::PlayerCoins, 0);
}

int GameData::GetGems() {
  if (TestWallet* t = ActiveTestWallet()) return t->gems;
  // A missing key reads as 3, so a player with nothing stored holds three gems, while coins start
  // from 0.
  return PrefsReader::GetInt(PrefKeys::PlayerGems, 3);
}

// The cap is settled before the store is read, because the result is cut to it. With isBoostHeart
// set, no "BoostShopHeart" key and 5 hearts stored, the cap is 3 and 3 is returned, while the
// store keeps its 5.
int GameData::GetHearts() {
  heartCap = PlayerPrefs::HasKey(PrefKeys::BoostShopHeart) ? 5 : 3;
  int hearts = PrefsReader::GetInt(PrefKeys::PlayerHeart, 3);
  if (!GameSetting::isBoostHeart) {
    heartCap = 5;
    hearts = PrefsReader::GetInt(PrefKeys::PlayerHeart, 5);
  }
  if (hearts < 0) {
    PlayerPrefs::SetInt(PrefKeys::PlayerHeart, 0);
    hearts = 0;
  }
  return std::min(hearts, heartCap);
}

int GameData::GetFastCookCount() { return PrefsReader::GetInt(PrefKeys::NumberFastCook, 0); }
int GameData::GetDoubleCoinCount() { return PrefsReader::GetInt(PrefKeys::NumberDoubleCoin, 0); }
int GameData::GetNotFireCount() { return PrefsReader::GetInt(PrefKeys::NumberNotFire, 0); }
int GameData::GetMissionsDone() { return PlayerPrefs::GetInt(PrefKeys::MissionsDone, 0); }

namespace {

// What shows the amounts, after a coin or gem change.
void RefreshAfterChange(bool quiet, bool gems) {
  if (!quiet)
    if (TopBarMap* bar = TopBarMap::instance.get()) bar->updateCoinGem();
  if (gems)
    if (NeedBuyCus* offer = NeedBuyCus::intance.get()) offer->updateTextCoinGem();
  if (UpgradeManage* shop = UpgradeManage::intance.get()) {
    if (auto* tiles = shop->TilesOf(GameSetting::RestaurantOfLevel(GameSetting::Num_Levels)))
      for (auto& tile : *tiles)
        if (tile) tile->updateState();
    shop->updateRecomentShow();
  }
  PlayerGameData::SaveToCloud();
}

// Works in 64 bits so that neither end can overflow. A balance of 100 with amount -150 gives -50
// and is refused before anything is written; 2147483000 plus 1000 exceeds the int range and is
// stored as 2147483647.
bool AddBalance(const char* key, int balance, int amount, bool quiet, bool gems) {
  const long long sum = static_cast<long long>(balance) + amount;
  if (amount < 0 && sum < 0) {
    Log::Info(std::string("not enough ") + (gems ? "gems" : "coins") + " to pay " + std::to_string(-static_cast<long long>(amount)));
    return false;
  }
  // A balance stops at the largest int rather than wrapping to a debt.
  const int value = int(std::min<long long>(sum, INT_MAX));
  if (TestWallet* t = ActiveTestWallet()) (gems ? t->gems : t->coins) = value;
  else PlayerPrefs::SetInt(key, value);
  RefreshAfterChange(quiet, gems);
  return true;
}

// One step of the first active daily task fed by booster use.
void ScoreBoosterUse() {
  struct Task {
    const char* key;
    DailyTaskType type;
  };
  static constexpr Task tasks[] = {{PrefKeys::TaskEasyType1, DailyTaskType::Type1},
                                   {PrefKeys::TaskNormalType7, DailyTaskType::Type7},
                                   {PrefKeys::TaskHardType13, DailyTaskType::Type13}};
  for (const Task& t : tasks)
    if (PlayerPrefs::GetString(t.key) == PrefKeys::Active) {
      DailyTaskControl::AddScoreDaily(t.type, 1);
      // Stops at the first match in table order: with the easy and the hard task both active, only
      // the easy one gains a step.
      return;
    }
}

// Using more than the stock holds is not refused as it is for coins: a stock of 2 with n = -5
// becomes 0 and still scores one daily step.
void AddBooster(const char* key, int n) {
  PlayerPrefs::SetInt(key, int(std::clamp<long long>(static_cast<long long>(PlayerPrefs::GetInt(key, 0)) + n, 0, INT_MAX)));
  if (n < 0) ScoreBoosterUse();
}

}  // namespace

bool GameData::AddCoins(int amount, bool quiet) {
  return AddBalance(PrefKeys::PlayerCoins, GetCoins(), amount, quiet, false);
}

bool GameData::AddGems(int amount, bool quiet) { return AddBalance(PrefKeys::PlayerGems, GetGems(), amount, quiet, true); }

// An amount of 0 or less is skipped, but the pack is marked as bought either way.
// GameSetting::SPPopupShow tests that key, so the offer stops appearing. The closing Save flushes
// the balances together with the mark.
void GameData::GrantStarterPack(int coins, int gems) {
  if (coins > 0) AddCoins(coins, true);
  if (gems > 0) AddGems(gems, true);
  PlayerPrefs::SetInt(PrefKeys::IsBuyStarterPack, 1);
  PlayerPrefs::Save();
}

bool GameData::SpendCoinsGems(int coins, int gems) {
  if (coins < 0 || gems < 0) return false;
  if (TestWallet* t = ActiveTestWallet()) {
    // Test spending is never refused.
    t->coins = std::max(0, t->coins - coins);
    t->gems = std::max(0, t->gems - gems);
  } else {
    // Both balances are compared before either is written, so a refusal leaves no half payment:
    // asked for 500 coins and 2 gems with 600 and 1 held, the coins stay at 600.
    int haveCoins = GetCoins(), haveGems = GetGems();
    if (haveCoins < coins || haveGems < gems) {
      Log::Info("purchase refused: " + std::to_string(coins) + " coins and " + std::to_string(gems) +
                " gems asked, " + std::to_string(haveCoins) + " and " + std::to_string(haveGems) + " held");
      return false;
    }
    PlayerPrefs::SetInt(PrefKeys::PlayerCoins, haveCoins - coins);
    PlayerPrefs::SetInt(PrefKeys::PlayerGems, haveGems - gems);
  }
  AchievementControl::AddScoreAchiment(AchievementType::Type10, coins);
  PlayerGameData::SaveToCloud();
  if (coins > 0) GameSetting::LogEvent("Coin_spending", float(coins));
  if (gems > 0) GameSetting::LogEvent("Gem_spending", float(gems));
  return true;
}

void GameData::AddHearts(int amount) {
  heartCap = PlayerPrefs::HasKey(PrefKeys::BoostShopHeart) ? 5 : 3;
  // GetHearts recomputes heartCap, and that value is the one used below. With a cap of 3, 2 hearts
  // plus 4 store 3, and 2 minus 5 store 0.
  int hearts = GetHearts();
  int value = std::clamp(std::min(heartCap, hearts + amount), 0, 5);
  PlayerPrefs::SetInt(PrefKeys::PlayerHeart, value);
  if (TopBarMap* bar = TopBarMap::instance.get()) bar->updateHeart();
}

void GameData::AddFastCook(int n) { AddBooster(PrefKeys::NumberFastCook, n); }
void GameData::AddDoubleCoin(int n) { AddBooster(PrefKeys::NumberDoubleCoin, n); }
void GameData::AddNotFire(int n) { AddBooster(PrefKeys::NumberNotFire, n); }

void GameData::AddMissionsDone(int n) {
  int sum = GetMissionsDone() + n;
  if (sum < 0) return;
  PlayerPrefs::SetInt(PrefKeys::MissionsDone, sum);
  PlayerPrefs::Save();
}

void GameData::SaveInt(int value, const std::string& key) {
  PlayerPrefs::SetInt(key, value);
  PlayerPrefs::Save();
}

void GameData::MarkKey(const std::string& key) {
  PlayerPrefs::SetString(key, key);
  PlayerPrefs::Save();
}

void GameData::SetImageAlpha(Image* image, int alpha) {
  if (image) image->color.a = float(alpha);
}

std::string GameData::FormatMinutesSeconds(float seconds) {
  // Infinite, NaN and negative durations show as "00:00". Minutes are not folded into hours: 125.4
  // s gives "02:05" and 3600 s gives "60:00".
  long total = std::isfinite(seconds) && seconds > 0 ? std::lround(double(seconds)) : 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02ld:%02ld", total / 60, total % 60);
  return buf;
}

}  // namespace ze
