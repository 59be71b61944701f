// Builds the level rows (GamePlay1, Food1, TimeInitCus1, the menu tables,
// BonusPlay, GamePlay) from the level plan texts, deriving NUM_FOOD, the menu
// maxima and the star thresholds from the balance model and the upgrade rows
// already in the database. Runs inside the builder's transaction.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Balance.h"

namespace ze {

class LevelGen {
 public:
  explicit LevelGen(sqlite3* db) : db_(db) {}

  // Reads <dir>/levels.txt and <dir>/bonus.txt and writes every level row.
  // Returns false with `error` set on a malformed or unplayable plan line.
  bool Run(const std::filesystem::path& dir, std::string& error);

 private:
  struct PlanLine {
    int level = 0, goal = 0, time = 0, customers = 0;
    double patience = 0, delayMin = 0, delayMax = 0;
    balance::Menu menu;
    std::map<int, int> bag;
  };
  struct BonusLine {
    int level = 0, time = 0, customers = 0, goal = 0, rewardGem = 0, rewardCoin = 0;
    double patience = 0;
  };

  bool ReadPlan(const std::filesystem::path& file, std::string& error);
  bool ReadBonus(const std::filesystem::path& file, std::string& error);
  bool LoadUpgrades(const balance::Band& band, std::vector<balance::UpgradeRow>& rows, std::string& error);
  bool WriteBand(const balance::Band& band, std::string& error);
  bool WriteBonus(std::string& error);
  bool Insert(const std::string& table, const std::vector<double>& values, std::string& error);
  int ColumnCount(const std::string& table);

  sqlite3* db_;
  std::map<int, PlanLine> plan_;
  std::vector<BonusLine> bonus_;
  balance::PayRules rules_;
  std::map<int, std::vector<int>> pools_;  // order pool per level, for the bonus rows
};

}  // namespace ze
