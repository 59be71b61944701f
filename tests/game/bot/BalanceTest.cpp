// The fairness rules played by the bot on a sample of the plan: the first three levels of
// every restaurant that has a kitchen, every bonus level and the first level of every goal
// type. The whole plan is `make balance` (ZESTREL_BALANCE_OUT names the report's folder).
#include <algorithm>
#include <cstdlib>
#include <set>

#include <gtest/gtest.h>

#include "game/core/GameSetting.h"
#include "tests/game/bot/BalanceRun.h"

namespace ze::test {
namespace {

std::vector<std::pair<int, bool>> Sample() {
  std::vector<std::pair<int, bool>> out;
  std::set<int> restaurants, goals;
  for (int level : KitchenLevels()) {
    const int r = GameSetting::RestaurantOfLevel(level);
    if (restaurants.insert(r).second) {
      for (int l = level; l < level + 3; ++l) out.push_back({l, false});
    }
  }
  for (int level : KitchenLevels()) {
    const auto rows = Harness::DbRows("SELECT FINISH_TYPE FROM GamePlay1 WHERE LEVELS = ?", {std::to_string(level)});
    if (!rows.empty() && goals.insert(std::stoi(rows[0][0])).second) out.push_back({level, false});
  }
  for (int level : BonusLevels()) out.push_back({level, true});
  return out;
}

// Faults the level plan still has, as the bot found them; a new fault fails, and so does
// a listed one that no longer shows (take it off the list once its level is mended).
const std::set<std::string>& OpenFaults() {
  static const std::set<std::string> open = {
      "level 31: three stars after 1 of 6 customers",
      "level 32: three stars after 1 of 9 customers",
      // The first hot-dog levels: hot dogs pay more than the plan counts them.
      "level 3: three stars after 2 of 7 customers",
  };
  return open;
}

TEST(Balance, TheSampleKeepsTheFairnessRules) {
  std::set<std::string> found;
  for (auto [level, bonus] : Sample())
    for (const std::string& f : LevelFaults(PlayLevel(level, bonus))) {
      found.insert(f);
      if (!OpenFaults().count(f)) ADD_FAILURE() << f;
    }
  for (const std::string& f : OpenFaults())
    if (!found.count(f)) ADD_FAILURE() << "mended, take it off the list: " << f;
}

TEST(Balance, WholePlan) {
  const char* out = std::getenv("ZESTREL_BALANCE_OUT");
  if (!out) GTEST_SKIP() << "the whole plan runs by make balance";
  std::vector<LevelPlay> plays;
  const std::vector<int> bonus = BonusLevels();
  for (int level : KitchenLevels()) {
    plays.push_back(PlayLevel(level, false));
    if (std::find(bonus.begin(), bonus.end(), level) != bonus.end()) plays.push_back(PlayLevel(level, true));
  }
  ASSERT_TRUE(WriteReport(plays, out));
  size_t faults = CurveFaults(plays).size();
  for (const LevelPlay& p : plays) faults += LevelFaults(p).size();
  EXPECT_EQ(faults, 0u) << "see " << out << "/balance.md";
}

}  // namespace
}  // namespace ze::test
