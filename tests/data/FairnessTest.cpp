// Rough fairness of the level tables: what serving every customer once pays
// (at the cheapest dishes the level can ask for, or on average with tips and the
// Christmas guest) against the star thresholds, and upgrade prices against what
// the earlier levels pay.
#include <gtest/gtest.h>

#include "data/TestDb.h"

namespace ze::test {
namespace {

using balance::Band;

class Fairness : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db.Ok()) << ZESTREL_DB_FILE;
    levels = LoadLevels(db);
    ASSERT_EQ(levels.size(), 300u);
    for (const Band& b : balance::Bands()) upgrades[b.index] = db.UpgradeRows(b.upgradeTable);
    db.Query("SELECT * FROM SingleParams WHERE Level = 1", {},
             [&](sqlite3_stmt* st) { rules.christmasFrom = sqlite3_column_int(st, 14); });
  }

  std::vector<int> Pool(const LevelRow& r) const {
    const Band& b = balance::BandOfLevel(r.level);
    return balance::OrderPool(b, BagOf(b, r), r.numFood);
  }
  int64_t Coins(const LevelRow& r, int customers, const std::function<int(int)>& rankOf) const {
    const Band& b = balance::BandOfLevel(r.level);
    return balance::MinCoins(b, Pool(r), customers, r.menu, balance::PricesAt(upgrades.at(b.index), b.index, rankOf));
  }
  // What serving every customer once pays on average, tips and the Christmas guest
  // included (three stars rest on it).
  double MeanPay(const LevelRow& r, const std::function<int(int)>& rankOf, int customers = -1) const {
    const Band& b = balance::BandOfLevel(r.level);
    return balance::MeanPay(b, Pool(r), customers < 0 ? r.customers : customers, r.menu,
                            balance::PricesAt(upgrades.at(b.index), b.index, rankOf), r.level, rules);
  }
  // What serving every customer once pays at the prices a new player has.
  int64_t Earned(const LevelRow& r) const {
    return Coins(r, r.customers, [](int) { return 1; });
  }
  // The most `k` customers pay on an average draw of variants: the dearest orders of the
  // pool, each with the best tip, the dearest of them the Christmas guest.
  double DearestPay(const LevelRow& r, int k, const std::function<int(int)>& rankOf) const {
    const Band& b = balance::BandOfLevel(r.level);
    const balance::PriceOf price = balance::PricesAt(upgrades.at(b.index), b.index, rankOf);
    std::vector<double> worth;
    for (int order : Pool(r)) worth.push_back(balance::OrderMeanPrice(b, order, r.menu, price) + balance::kBestTip);
    std::sort(worth.rbegin(), worth.rend());
    double sum = 0;
    for (int i = 0; i < k && !worth.empty(); ++i) sum += worth[size_t(i) % worth.size()];
    if (k > 0 && !worth.empty() && r.level >= rules.christmasFrom) sum += worth[0];
    return sum;
  }

  // Walks every level in order with the steady buyer: the upgrades it owns when the level
  // starts (rankOf), then what the level pays it.
  void ForEachLevelWithPlan(const std::function<void(const LevelRow&, const std::function<int(int)>&)>& visit) const {
    for (const Band& b : balance::Bands()) {
      balance::UpgradePlan plan(upgrades.at(b.index));
      for (int level = b.first; level <= b.last; ++level) {
        const LevelRow& r = levels[level - 1];
        plan.BuyBefore(level, b.index);
        visit(r, [&plan](int p) { return plan.Rank(p); });
        plan.Earn(Earned(r));
      }
    }
  }

  TestDb db{ZESTREL_DB_FILE};
  std::vector<LevelRow> levels;
  std::map<int, std::vector<balance::UpgradeRow>> upgrades;
  balance::PayRules rules;
};

TEST_F(Fairness, ThresholdsAreReachableAtRankOneAndWithFullUpgrades) {
  for (const LevelRow& r : levels) {
    SCOPED_TRACE("level " + std::to_string(r.level) + " goal " + std::to_string(r.goal));
    if (balance::IsCoinGoal(r.goal)) {
      // Every customer but the last (the won screen may come first) tips at least a coin.
      EXPECT_GE(Earned(r) + (r.customers - 1) * balance::kLeastTip, r.star1) << "one star needs upgrades";
      EXPECT_GE(MeanPay(r, [](int) { return 3; }), r.star3) << "three stars out of reach";
    } else if (balance::IsDishGoal(r.goal)) {
      // Served dishes: one star within the fewest dishes serving every customer once hands
      // over, three within what they hand over on average.
      const Band& b = balance::BandOfLevel(r.level);
      EXPECT_LE(r.star1, balance::MinDishes(b, Pool(r), r.customers));
      EXPECT_LE(r.star3, balance::MeanDishes(b, Pool(r), r.customers));
    } else {
      // Hearts: one per customer at most, and three stars forgive a customer who waited
      // too long (patience spreads wider over draws than pay does).
      EXPECT_LT(r.star3, r.customers);
    }
  }
}

// Three stars ask only for the ingredient upgrades a player can have bought
// with the coins the restaurant's earlier levels paid, on an average draw.
TEST_F(Fairness, ThreeStarsNeedOnlyAffordableUpgrades) {
  ForEachLevelWithPlan([&](const LevelRow& r, const std::function<int(int)>& rankOf) {
    if (balance::IsCoinGoal(r.goal)) EXPECT_GE(MeanPay(r, rankOf), r.star3) << "level " << r.level;
  });
}

// Three stars on a coin goal ask for more than the customers short of a third pay when they
// hold the dearest orders (on average variants, the tips at their best, the Christmas
// guest among them) at the ranks the steady buyer owns. The dishes the other seats have had
// by then are the bot's to find (the balance run).
TEST_F(Fairness, AThirdOfTheCustomersNeverPaysThreeStars) {
  ForEachLevelWithPlan([&](const LevelRow& r, const std::function<int(int)>& rankOf) {
    if (!balance::IsCoinGoal(r.goal)) return;
    const int third = (r.customers + 2) / 3 - 1;  // the most customers still short of a third
    EXPECT_LT(DearestPay(r, third, rankOf), r.star3) << "level " << r.level;
  });
}

// Each upgrade, on its own, costs no more than the levels before its unlock
// level have paid in total; gem prices stay small.
TEST_F(Fairness, EveryUpgradeIsPayableWhenItUnlocks) {
  std::vector<int64_t> before(302, 0);  // coins of levels 1..L-1
  for (const LevelRow& r : levels) before[r.level + 1] = before[r.level] + Earned(r);
  for (const Band& b : balance::Bands())
    for (const auto& u : upgrades[b.index])
      EXPECT_LE(u.priceCoin, before[u.unlock]) << b.upgradeTable << " product " << u.product << " rank " << u.rank;
}

// A bonus level sets STAR1 only and keeps STAR2 and STAR3 of the level played
// before; it must pay enough for both.
TEST_F(Fairness, BonusLevelsPayTheirThresholdAndTheStaleOnes) {
  int rows = 0;
  db.Query("SELECT LEVELS, CUS_NUM, STAR_GEM, STAR_COIN, REWARD_GEM, REWARD_COIN, NUM_FOOD FROM BonusPlay", {},
           [&](sqlite3_stmt* st) {
             ++rows;
             const LevelRow& r = levels.at(sqlite3_column_int(st, 0) - 1);
             SCOPED_TRACE("bonus level " + std::to_string(r.level));
             const int64_t coins = Coins(r, sqlite3_column_int(st, 1), [](int) { return 1; });
             EXPECT_GE(coins, sqlite3_column_int(st, 2));
             EXPECT_GE(coins, sqlite3_column_int(st, 3));
             // The stale three stars rest on the older level's average pay.
             EXPECT_GE(MeanPay(r, [](int) { return 1; }, sqlite3_column_int(st, 1)), levels.at(r.level - 2).star3);
             EXPECT_GT(sqlite3_column_int(st, 4), 0);
             EXPECT_GT(sqlite3_column_int(st, 5), 0);
             EXPECT_EQ(sqlite3_column_int(st, 6), r.numFood);
           });
  EXPECT_EQ(rows, 7);
}

// Difficulty eases at the start of each restaurant and grows within it.
TEST_F(Fairness, PatienceTightensWithinARestaurantAndEasesAtTheNext) {
  for (const Band& b : balance::Bands()) {
    const LevelRow& first = levels[b.first - 1];
    const LevelRow& last = levels[b.last - 1];
    EXPECT_GT(first.patience, last.patience) << b.menuTable;
    EXPECT_GT(first.delayMax, last.delayMax) << b.menuTable;
    if (b.first > 1) {
      EXPECT_GT(first.patience, levels[b.first - 2].patience) << b.menuTable;
    }
  }
}

// Each goal type shows up in the first restaurant, so a player meets it early.
TEST_F(Fairness, EveryGoalTypeAppearsInTheFirstRestaurant) {
  std::set<int> goals;
  for (int l = 1; l <= 30; ++l) goals.insert(levels[l - 1].goal);
  EXPECT_EQ(goals.size(), 15u);
}

}  // namespace
}  // namespace ze::test
