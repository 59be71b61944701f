#pragma once
// The bot over the level plan: each level played by both skills at two upgrade states
// (nothing bought; what the balance model's steady buyer owns by then), the fairness
// rules over those runs, and the report with its plot.
#include <map>
#include <string>
#include <vector>

#include "support/PlayerBot.h"

namespace ze::test {

// The balance run's frame step: 30 frames a second keep every clock and tap of the game
// while the whole plan plays in a minute.
inline constexpr float kBalanceStep = 1.f / 30;

struct LevelPlay {
  int level = 0, restaurant = 0, goal = 0, customers = 0, star1 = 0, star3 = 0;
  bool bonus = false;
  BotResult careful, carefulUp, strong, strongUp;  // skill x upgrade state
  // Share the careful player's goal value exceeds the first star by (0.5: half again).
  double Margin() const { return star1 > 0 ? double(careful.goalValue - star1) / star1 : 0; }
};

// Product id -> rank the steady buyer owns before `level` (its restaurant's products).
std::map<int, int> AffordableRanks(int level);
// Levels of the restaurants that have a kitchen, and their bonus levels.
std::vector<int> KitchenLevels();
std::vector<int> BonusLevels();

LevelPlay PlayLevel(int level, bool bonus, uint64_t seed = 1);
// The rules one level breaks, as sentences ("" none).
std::vector<std::string> LevelFaults(const LevelPlay& p);
// The rules a restaurant's run breaks across its levels (difficulty rising, easing).
std::vector<std::string> CurveFaults(const std::vector<LevelPlay>& plays);

// Writes <name>.md and <name>.png into folder.
bool WriteReport(const std::vector<LevelPlay>& plays, const std::string& folder, const std::string& name);

}  // namespace ze::test
