// The fairness rules played by the bot on a sample of the plan: the first three levels of
// every restaurant that has a kitchen, every bonus level and the first level of every goal
// type. The whole plan is `make balance` (ZESTREL_BALANCE_OUT names the report's folder).
#include <algorithm>
#include <cstdio>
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
  static const std::set<std::string> open = {};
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
  const std::vector<int> bonus = BonusLevels();
  // ZESTREL_BALANCE_LEVELS="44,62" plays only those levels (a quick look at a few).
  std::set<int> only;
  if (const char* list = std::getenv("ZESTREL_BALANCE_LEVELS"))
    for (const char* c = list; *c;) {
      char* end = nullptr;
      only.insert(int(std::strtol(c, &end, 10)));
      c = *end ? end + 1 : end;
    }
  // ZESTREL_BALANCE_SEEDS="1 2 3" (the default): the draws the plan must hold on; a report per seed.
  std::vector<uint64_t> seeds;
  const char* seedText = std::getenv("ZESTREL_BALANCE_SEEDS");
  for (const char* c = seedText ? seedText : "1 2 3"; *c;) {
    char* end = nullptr;
    const uint64_t s = std::strtoull(c, &end, 10);
    if (end == c) {
      ++c;
      continue;
    }
    seeds.push_back(s);
    c = end;
  }
  size_t faults = 0;
  std::string summary;
  for (uint64_t seed : seeds) {
    std::vector<LevelPlay> plays;
    for (int level : KitchenLevels()) {
      if (!only.empty() && !only.count(level)) continue;
      plays.push_back(PlayLevel(level, false, seed));
      if (std::find(bonus.begin(), bonus.end(), level) != bonus.end()) plays.push_back(PlayLevel(level, true, seed));
    }
    const std::string name = "balance-seed" + std::to_string(seed);
    ASSERT_TRUE(WriteReport(plays, out, name));
    if (!only.empty()) {
      for (const LevelPlay& p : plays) {
        std::printf("seed %llu, level %d (goal %d, %d customers, stars %d/%d):\n", (unsigned long long)seed, p.level,
                    p.goal, p.customers, p.star1, p.star3);
        const std::pair<const char*, const BotResult*> runs[] = {
            {"careful 0", &p.careful}, {"careful U", &p.carefulUp}, {"strong 0", &p.strong}, {"strong U", &p.strongUp}};
        for (auto [who, r] : runs)
          std::printf("  %s: stars %d, goal %d (tips %d, combos %d), served %d, lost %d of %d, three stars at %d, "
                      "%.0f s, taps %d (missed %d)\n",
                      who, r->stars, r->goalValue, r->tips, r->combos, r->served, r->lostCustomers, r->customers,
                      r->servedAtThreeStars, r->seconds, r->taps, r->missedTaps);
        for (const std::string& f : LevelFaults(p)) std::printf("  fault: %s\n", f.c_str());
      }
      continue;
    }
    size_t n = CurveFaults(plays).size();
    for (const LevelPlay& p : plays) n += LevelFaults(p).size();
    faults += n;
    summary += " seed " + std::to_string(seed) + ": " + std::to_string(n) + " (" + name + ".md)";
  }
  if (only.empty()) {
    EXPECT_EQ(faults, 0u) << "rules broken in " << out << ":" << summary;
  }
  std::printf("rules broken:%s\n", summary.c_str());
}

}  // namespace
}  // namespace ze::test
