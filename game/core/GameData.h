#pragma once
// The wallet: coins, gems, hearts, booster stocks and finished missions, each under its own
// preference key (PrefKeys.h). Every earning and spending goes through the operations below,
// which also refresh whatever shows the amounts (map top bar, open upgrade shop, continue
// offer) and ask for a cloud save. No balance is ever stored below 0: spending more than the
// balance is refused and reported, with nothing written. Main thread only.
#include <string>
#include <vector>

namespace ze {

class Image;

// A declared record type of the wallet; nothing fills the list.
class GameDataRecord {
 public:
  GameDataRecord(int id, std::string a, std::string b) : id_(id), a_(std::move(a)), b_(std::move(b)) {}
  int id() const { return id_; }
  const std::string& first() const { return a_; }
  const std::string& second() const { return b_; }

 private:
  int id_;
  std::string a_, b_;
};

struct GameData {
  // Working state of the running process.
  static inline int heartCap = 5;  // recomputed by every heart read
  static inline bool doubleCoinActive = false;
  static inline bool fastCookActive = false;
  static inline bool notFireActive = false;
  static inline bool shopOpensOnGems = false;
  static inline bool shopOpensOnTab3 = false;  // tested before shopOpensOnGems
#ifndef NDEBUG
  // Developer test mode; exists only in debug builds (see AdsController::TEST).
  static inline bool testModeActive = false;
#endif
  static inline float adVideoDelayMinutes = 5;
  static inline std::string databaseFileName = "Zestrel.db";
  static inline int clickSoonValue = 3;
  static inline bool newVersionAvailable = false;
  static inline std::string soundSettingKey = "SoundSetting";
  static inline std::string musicSettingKey = "MusicSetting";
  static inline bool reopenLevelAfterHeart = false;
  static inline int levelAwaitingHeart = 0;
  static inline bool freeVideoRewardPending = false;
  static inline bool videoRewardIsGem = false;
  static inline bool videoRewardIsHeart = false;
  static inline bool videoRewardPaid = false;
  static inline std::vector<GameDataRecord> records;

  // True while the developer test mode is on (always false in release builds).
  static bool TestModeOn();

  // Reads.
  static int GetCoins();
  static int GetGems();
  // Sets heartCap (5, or 3 while isBoostHeart is set and "BoostShopHeart" is missing) and
  // returns the stored hearts within 0..heartCap; a negative store is rewritten as 0.
  static int GetHearts();
  static int GetFastCookCount();
  static int GetDoubleCoinCount();
  static int GetNotFireCount();
  static int GetMissionsDone();

  // Changes. A negative amount spends; when it exceeds the balance nothing is written and
  // the call returns false. `quiet` skips the map top bar refresh.
  static bool AddCoins(int amount, bool quiet = false);
  static bool AddGems(int amount, bool quiet = false);
  // The starter-pack purchase: grants its coins and gems and records the pack as bought.
  static void GrantStarterPack(int coins, int gems);
  // Pays coins and gems together: false (nothing written, nothing sent) when either balance
  // is short. Callers that pay check the result.
  static bool SpendCoinsGems(int coins, int gems);
  // Hearts + amount within 0..heartCap (and at most 5).
  static void AddHearts(int amount);
  // Stock + n, never below 0; a use (n < 0) scores one step of the first active daily task.
  static void AddFastCook(int n);
  static void AddDoubleCoin(int n);
  static void AddNotFire(int n);
  // Writes and flushes when the sum stays >= 0; otherwise writes nothing.
  static void AddMissionsDone(int n);
  static void SaveInt(int value, const std::string& key);
  // Stores the key's own name as its string value and flushes.
  static void MarkKey(const std::string& key);
  static void SetImageAlpha(Image* image, int alpha);
  // "mm:ss" of a duration, rounded to whole seconds first (59.6 s is "01:00").
  static std::string FormatMinutesSeconds(float seconds);
};

}  // namespace ze
