// Content checks of the packaged database: every level has its rows, menus ask
// only for what the kitchen sets up, upgrade ranks exist for every product the
// kitchens and the shop look up, and the reward tables add up.
#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <sstream>

#include "data/TestDb.h"

namespace ze::test {
namespace {

using balance::Band;
using balance::BandOfLevel;

class Content : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db.Ok()) << ZESTREL_DB_FILE;
    levels = LoadLevels(db);
  }
  TestDb db{ZESTREL_DB_FILE};
  std::vector<LevelRow> levels;
};

TEST_F(Content, EveryLevelHasItsRowsInEveryTableItsBandReads) {
  ASSERT_EQ(levels.size(), 300u);  // the join needs GamePlay1, Food1 and TimeInitCus1
  for (const LevelRow& r : levels) {
    SCOPED_TRACE("level " + std::to_string(r.level));
    EXPECT_EQ(r.level, &r - levels.data() + 1);
    EXPECT_FALSE(r.menuRow.empty()) << BandOfLevel(r.level).menuTable;
  }
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM GamePlay"), 300);
}

TEST_F(Content, LevelValuesAreOrderedAndInRange) {
  for (const LevelRow& r : levels) {
    SCOPED_TRACE("level " + std::to_string(r.level));
    EXPECT_GE(r.star1, 1);
    EXPECT_LT(r.star1, r.star2);
    EXPECT_LE(r.star2, r.star3);
    EXPECT_GE(r.goal, 1);
    EXPECT_LE(r.goal, 15);
    EXPECT_GE(r.customers, 3);
    EXPECT_GT(r.time, 0);
    EXPECT_GE(r.patience, 15.0);
    EXPECT_GT(r.delayMin, 0.0);
    EXPECT_LE(r.delayMin, r.delayMax);
    // Two orders at least, or the no-repeat draw of order numbers never ends.
    EXPECT_GE(r.numFood, 2);
    EXPECT_LE(r.numFood, static_cast<int>(BandOfLevel(r.level).orders.size()));
  }
}

// Ranges of the menu values each kitchen's set-up knows.
struct MenuRange {
  int f1lo, f1hi, f2lo, f2hi, f3lo, f3hi;
};
const MenuRange kMenuRanges[7] = {
    {0, 3, 0, 2, 0, 1}, {1, 4, 0, 2, 0, 1}, {0, 4, 0, 5, 0, 0}, {1, 6, 0, 2, 0, 0},
    {0, 3, 0, 3, 0, 1}, {1, 5, 0, 1, 0, 0}, {2, 4, 0, 1, 0, 1},
};

TEST_F(Content, MenusOnlyOrderWhatTheKitchenSetsUp) {
  for (const LevelRow& r : levels) {
    SCOPED_TRACE("level " + std::to_string(r.level));
    const Band& b = BandOfLevel(r.level);
    const MenuRange& m = kMenuRanges[b.index - 1];
    EXPECT_TRUE(r.menu.f1 >= m.f1lo && r.menu.f1 <= m.f1hi) << "FoodID1 " << r.menu.f1;
    EXPECT_TRUE(r.menu.f2 >= m.f2lo && r.menu.f2 <= m.f2hi) << "FoodID2 " << r.menu.f2;
    EXPECT_TRUE(r.menu.f3 >= m.f3lo && r.menu.f3 <= m.f3hi) << "FoodID3 " << r.menu.f3;
    // Orders drawn without quotas come from 1..NUM_FOOD; with quotas from the bag.
    for (int n = 1; n <= r.numFood; ++n) EXPECT_TRUE(balance::OrderMakeable(b, n, r.menu)) << "order " << n;
    if (!b.quotas) continue;
    const std::map<int, int> bag = BagOf(b, r);
    EXPECT_FALSE(bag.empty());
    for (auto [order, count] : bag) EXPECT_TRUE(balance::OrderMakeable(b, order, r.menu)) << "bag order " << order;
  }
}

// Within a cycle a dish family never runs out of kinds below their maxima, and
// a kind the menu value does not offer is never allowed.
TEST_F(Content, MenuMaximaCoverEveryCycle) {
  for (const LevelRow& r : levels) {
    const Band& b = BandOfLevel(r.level);
    if (!b.quotas) continue;
    SCOPED_TRACE("level " + std::to_string(r.level));
    const balance::MenuLayout lay = balance::LayoutOf(b.index);
    const std::vector<int> pool = balance::OrderPool(b, BagOf(b, r), r.numFood);
    for (int family : {balance::kFamilyA, balance::kFamilyB}) {
      const int first = family == balance::kFamilyA ? lay.aFirstKind : lay.bFirstKind;
      if (first < 0) continue;
      int dishes = 0;
      for (int order : pool)
        for (int item : b.orders[order - 1]) dishes += item == family;
      const std::vector<int> kinds = balance::FamilyKinds(b.index, family, balance::FamilyValue(family, r.menu));
      int room = 0;
      for (int k : kinds) {
        EXPECT_GT(r.menuRow[first + k - 1], 0) << "kind " << k;
        room += r.menuRow[first + k - 1];
      }
      if (dishes > 0) {
        EXPECT_GE(room, dishes);
      }
    }
  }
}

// Product ids per upgrade table: the shop's tiles and the kitchens' lookups.
const std::pair<const char*, int> kUpgradeTables[] = {
    {"UpgradeBurger", 16}, {"UpgradeMexican", 17}, {"UpgradeDonut", 17}, {"Upgrade4", 14},
    {"Upgrade5", 14},      {"UpgradePizza", 12},   {"UpgradeSubway", 14},
};

TEST_F(Content, EveryProductHasRanksOneToThree) {
  for (auto [table, products] : kUpgradeTables) {
    SCOPED_TRACE(table);
    const std::vector<balance::UpgradeRow> rows = db.UpgradeRows(table);
    EXPECT_EQ(rows.size(), static_cast<size_t>(products * 3));
    std::set<std::pair<int, int>> keys;
    for (const auto& r : rows) keys.insert({r.product, r.rank});
    for (int p = 1; p <= products; ++p)
      for (int rank = 1; rank <= 3; ++rank) EXPECT_TRUE(keys.count({p, rank})) << "product " << p << " rank " << rank;
  }
  // Kitchen price lookups are a subset of the tiles' ids.
  for (const Band& b : balance::Bands())
    for (int p : balance::PricedProducts(b.index))
      EXPECT_EQ(db.Scalar(std::string("SELECT count(*) FROM ") + b.upgradeTable + " WHERE IdProduct=?", {p}), 3)
          << b.upgradeTable << " product " << p;
  // The burger and hot dog cook-time lookups.
  for (int p : {1, 2}) EXPECT_EQ(db.Scalar("SELECT count(*) FROM Upgrade WHERE IdProduct=?", {p}), 3);
}

TEST_F(Content, UpgradeRanksGrowAndUnlockInTheirRestaurant) {
  for (const Band& b : balance::Bands()) {
    SCOPED_TRACE(b.upgradeTable);
    std::map<int, std::map<int, balance::UpgradeRow>> byProduct;
    std::set<int> recommendations;
    for (const auto& r : db.UpgradeRows(b.upgradeTable)) {
      byProduct[r.product][r.rank] = r;
      if (r.rank > 1) {
        EXPECT_TRUE(recommendations.insert(r.recommend).second) << "recommendation " << r.recommend << " twice";
        EXPECT_GE(r.recommend, 1);
      }
    }
    const std::vector<int> priced = balance::PricedProducts(b.index);
    for (auto& [product, ranks] : byProduct) {
      SCOPED_TRACE("product " + std::to_string(product));
      const bool sale = std::count(priced.begin(), priced.end(), product) > 0;
      EXPECT_EQ(ranks[1].priceCoin, 0);
      EXPECT_EQ(ranks[1].priceGem, 0);
      for (int rank = 1; rank <= 3; ++rank) {
        EXPECT_GE(ranks[rank].unlock, b.first);
        EXPECT_LE(ranks[rank].unlock, b.last);
        EXPECT_GT(ranks[rank].value, 0);
        EXPECT_LE(ranks[rank].priceGem, 10);
      }
      EXPECT_LE(ranks[1].unlock, ranks[2].unlock);
      EXPECT_LT(ranks[2].unlock, ranks[3].unlock);
      EXPECT_LE(ranks[2].priceCoin, ranks[3].priceCoin);
      // Sale prices and piece counts rise with the rank, cook times fall.
      if (sale || ranks[1].value <= 3) {
        EXPECT_LT(ranks[1].value, ranks[2].value);
        EXPECT_LT(ranks[2].value, ranks[3].value);
      } else {
        EXPECT_GT(ranks[1].value, ranks[2].value);
        EXPECT_GT(ranks[2].value, ranks[3].value);
      }
    }
  }
}

// Exact weights of the wheel's draw: index -> probability x 19602.
std::vector<long long> WheelWeights() {
  // First draw r1 in 1..99: <= 70 picks among 0, 2, 7 (r2 <= 40, <= 75, else),
  // then the list {0, 2, 7, chosen} is drawn uniformly. Otherwise r2 <= 50
  // gives 1, <= 95 gives one of {4, 5, 3}, else 6.
  std::vector<long long> w(8, 0);  // in units of 1 / (99 * 99 * 4)
  const int pick[3] = {0, 2, 7}, chance[3] = {40, 35, 24};
  for (int c = 0; c < 3; ++c)
    for (int e : pick) w[e] += 70LL * chance[c] * (e == pick[c] ? 2 : 1);
  w[1] += 29LL * 50 * 4;
  for (int e : {3, 4, 5}) w[e] += 29LL * 45 * 4 / 3;
  w[6] += 29LL * 4 * 4;
  for (long long& x : w) x /= 2;  // 19602 = 99 * 99 * 2
  return w;
}

TEST_F(Content, WheelWeightsMatchTheDrawAndSumUp) {
  const std::vector<long long> expected = WheelWeights();
  EXPECT_EQ(std::accumulate(expected.begin(), expected.end(), 0LL), 19602);
  db.Query("SELECT Segment, Weight, Amount, Probability FROM SpinWheel", {}, [&](sqlite3_stmt* st) {
    const int seg = sqlite3_column_int(st, 0);
    ASSERT_TRUE(seg >= 0 && seg < 8);
    EXPECT_EQ(sqlite3_column_int64(st, 1), expected[seg]) << "segment " << seg;
    EXPECT_GT(sqlite3_column_int(st, 2), 0);
    EXPECT_NEAR(sqlite3_column_int(st, 3), expected[seg] * 10000.0 / 19602, 0.5);
  });
  EXPECT_EQ(db.Scalar("SELECT count(DISTINCT Segment) FROM SpinWheel"), 8);
  EXPECT_EQ(db.Scalar("SELECT sum(Weight) FROM SpinWheel"), 19602);
  EXPECT_EQ(db.Scalar("SELECT sum(Probability) FROM SpinWheel"), 10000);
  // Paid spins cost at least one gem and never get cheaper.
  const long long p1 = db.Scalar("SELECT PriceGem FROM SpinWheel WHERE Item='Coins'");
  const long long p2 = db.Scalar("SELECT PriceGem FROM SpinWheel WHERE Item='Gems'");
  const long long p3 = db.Scalar("SELECT PriceGem FROM SpinWheel WHERE Item='TryAgain'");
  EXPECT_GE(p1, 1);
  EXPECT_LE(p1, p2);
  EXPECT_LE(p2, p3);
  for (const char* item : {"Coins", "Gems", "TryAgain", "Get1Gem", "Heart", "Teflon", "EcoBooster", "InstantCook"})
    EXPECT_EQ(db.Scalar(std::string("SELECT count(*) FROM SpinWheel WHERE Item='") + item + "'"), 1) << item;
}

TEST_F(Content, LuckyBoxOddsSumToTheRollsAndBoxesGrow) {
  std::vector<int> v;
  db.Query("SELECT * FROM LuckyBox WHERE Level=1", {}, [&](sqlite3_stmt* st) {
    for (int c = 0; c < sqlite3_column_count(st); ++c) v.push_back(sqlite3_column_int(st, c));
  });
  ASSERT_EQ(v.size(), 24u);
  for (int c = 1; c <= 12; ++c) EXPECT_GT(v[c], 0) << "entry " << c - 1;
  // The box rolls 0..99: box 1 at 70/95, box 2 at 60/90, box 3 at 25/45/65/85.
  const std::vector<int> box1{71, 25, 4}, box2{61, 30, 9}, box3{26, 20, 20, 20, 14};
  EXPECT_EQ(std::vector<int>(v.begin() + 13, v.begin() + 16), box1);
  EXPECT_EQ(std::vector<int>(v.begin() + 16, v.begin() + 19), box2);
  EXPECT_EQ(std::vector<int>(v.begin() + 19, v.begin() + 24), box3);
  EXPECT_LT(v[1], v[4]);  // common coin roll: box 1 < box 2 < box 3
  EXPECT_LT(v[4], v[7]);
}

std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> parts;
  std::stringstream ss(s);
  for (std::string p; std::getline(ss, p, ';');) parts.push_back(p);
  return parts;
}

TEST_F(Content, AchievementsHaveThreeGrowingTiers) {
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM Achivement"), 33);
  for (int kind = 1; kind <= 33; ++kind) {
    int rows = 0;
    db.Query("select * from Achivement where TypeAchievement=?", {kind}, [&](sqlite3_stmt* st) {
      ++rows;
      EXPECT_GE(Split(reinterpret_cast<const char*>(sqlite3_column_text(st, 2))).size(), 3u) << kind;
      EXPECT_LT(sqlite3_column_int(st, 3), sqlite3_column_int(st, 4)) << kind;
      EXPECT_LT(sqlite3_column_int(st, 4), sqlite3_column_int(st, 5)) << kind;
      for (int c = 6; c <= 8; ++c) EXPECT_GT(sqlite3_column_int(st, c), 0) << kind;
    });
    EXPECT_EQ(rows, 1) << kind;
  }
  // Star totals ask for no more than the restaurant's levels can give.
  const std::pair<int, int> starKinds[] = {{13, 90}, {16, 120}, {19, 120}, {22, 150}, {25, 180}, {28, 180}, {31, 60}};
  for (auto [kind, most] : starKinds)
    EXPECT_LE(db.Scalar("SELECT Level3 FROM Achivement WHERE TypeAchievement=?", {kind}), most) << kind;
}

TEST_F(Content, DailyTasksPayOneRewardAndHarderTasksAskMore) {
  std::vector<int> target(19, 0);
  for (int id = 1; id <= 18; ++id) {
    int rows = 0;
    db.Query("select * from DailyTask where ID=?", {id}, [&](sqlite3_stmt* st) {
      ++rows;
      target[id] = sqlite3_column_int(st, 2);
      const int gems = sqlite3_column_int(st, 3), coins = sqlite3_column_int(st, 4),
                boosters = sqlite3_column_int(st, 5);
      EXPECT_EQ((gems > 0) + (coins > 0) + (boosters > 0), 1) << "task " << id;
    });
    EXPECT_EQ(rows, 1) << id;
  }
  for (int kind = 1; kind <= 6; ++kind) {
    EXPECT_GT(target[kind], 0);
    EXPECT_LT(target[kind], target[kind + 6]) << "kind " << kind;
    EXPECT_LT(target[kind + 6], target[kind + 12]) << "kind " << kind;
  }
}

TEST_F(Content, MissionsCanEachBeClaimedOnce) {
  EXPECT_GT(db.Scalar("SELECT count(*) FROM MISSION"), 0);
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM MISSION WHERE PROGRESS < TARGET OR IS_FINISH <> 0"), 0);
  EXPECT_EQ(db.Scalar("SELECT count(DISTINCT CONTENT) FROM MISSION"), db.Scalar("SELECT count(*) FROM MISSION"));
}

TEST_F(Content, TuningRowsHoldFairValues) {
  int rows = 0;
  db.Query("select * from SingleParams where Level=1", {}, [&](sqlite3_stmt* st) {
    ++rows;
    EXPECT_GT(sqlite3_column_double(st, 2), 1.0);  // combo window
    EXPECT_GT(sqlite3_column_int(st, 3), 0);       // heart refill minutes
    EXPECT_GT(sqlite3_column_int(st, 5), 0);       // videos a day
    EXPECT_LT(sqlite3_column_int(st, 6), sqlite3_column_int(st, 7));
    EXPECT_LT(sqlite3_column_int(st, 7), sqlite3_column_int(st, 8));
    EXPECT_GT(sqlite3_column_int(st, 10), 0);      // skip price
    EXPECT_GE(sqlite3_column_int(st, 14), 1);      // special customer level
  });
  EXPECT_EQ(rows, 1);
  EXPECT_GT(db.Scalar("SELECT VideoCount FROM SingleParams WHERE Level=2"), 0);
  // Every product grants something; row 2 prices the products that are sold.
  db.Query("select * from IAP where Level=1", {}, [&](sqlite3_stmt* st) {
    for (int c = 1; c <= 20; ++c) EXPECT_GT(sqlite3_column_int(st, c), 0) << "column " << c;
  });
  db.Query("select * from IAP where Level=2", {}, [&](sqlite3_stmt* st) {
    for (int c : {1, 2, 3, 7, 9, 11, 13}) EXPECT_GT(sqlite3_column_int(st, c), 0) << "column " << c;
  });
  EXPECT_EQ(db.Scalar("SELECT Monday+Tuesday+Wednesday+Thursday+Friday+Saturday+Sunday FROM TimeOfferStarterPack"), 3);
}

// Row 3, the endless run (columns 2-16): nothing free, continues dearer past 50 customers,
// gem rates that reward a longer run, order rewards that grow over rising customer steps.
TEST_F(Content, EndlessRowPricesContinuesAndPaysOrders) {
  int rows = 0;
  db.Query("select * from SingleParams where Level=3", {}, [&](sqlite3_stmt* st) {
    ++rows;
    auto at = [&](int col) { return sqlite3_column_int(st, col); };
    EXPECT_GT(at(2), 0);          // first continue, up to 50 customers
    EXPECT_GE(at(3), at(2));      // first continue, past 50
    EXPECT_GT(at(4), 0);          // gems per 25 customers from 50
    EXPECT_GE(at(5), at(4));      // gems per 25 customers from 125
    for (int c = 6; c <= 11; ++c) {
      EXPECT_GT(at(c), 0) << "reward " << c - 5;
      if (c > 6) EXPECT_GE(at(c), at(c - 1)) << "reward " << c - 5;
    }
    for (int c = 12; c <= 16; ++c) {
      EXPECT_GT(at(c), 0) << "step " << c - 11;
      if (c > 12) EXPECT_GT(at(c), at(c - 1)) << "step " << c - 11;
    }
  });
  EXPECT_EQ(rows, 1);
}

}  // namespace
}  // namespace ze::test
