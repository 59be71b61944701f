// Balance model of the level tables: what each restaurant's orders hold, which
// dish variants a level's menu values allow, what an order is worth at given
// ingredient prices, and the lowest coins a level pays when every customer is
// served once. The database builder derives star thresholds from it and the
// data tests check the built file against it, so the two cannot drift apart.
#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ze::balance {

// Item references inside an order: a positive number is a fixed item id, the
// two negatives are the level's first and second dish family.
constexpr int kFamilyA = -1;
constexpr int kFamilyB = -2;

struct Band {
  int index;           // restaurant 1..7
  int first, last;     // level range
  const char* menuTable;
  const char* upgradeTable;
  int quotaColumn;     // menu column of order 1
  int quotaCount;      // order numbers a menu row can hold
  bool quotas;         // the game uses the menu bag (false: orders 1..NUM_FOOD at random)
  std::vector<std::vector<int>> orders;  // catalogue, order n at index n - 1
};

inline const std::array<Band, 7>& Bands() {
  using V = std::vector<std::vector<int>>;
  constexpr int A = kFamilyA, B = kFamilyB;
  static const std::array<Band, 7> bands{{
      {1, 1, 30, "MenuBurger", "UpgradeBurger", 14, 18, true,
       V{{A}, {8}, {A, 8}, {8, 8}, {A, A}, {B}, {8, B}, {B, B}, {B, A}, {A, B, 8}, {8, A, 9},
         {B, 9, 8}, {B, A, 9}, {B, 9}, {A, 9}, {8, 9}, {9, 9}, {9}, {A, A, 8}, {A, A, 9},
         {A, A, B}}},
      {2, 31, 70, "MenuMexican", "UpgradeMexican", 15, 18, true,
       V{{A}, {12}, {A, 12}, {12, 12}, {A, A}, {B}, {12, B}, {B, B}, {B, A}, {A, B, 12},
         {12, A, 13}, {B, 13, 12}, {B, A, 13}, {B, 13}, {A, 13}, {12, 13}, {13, 13}, {13}}},
      {3, 71, 110, "MenuDonut", "UpgradeDonut", 20, 13, true,
       V{{A}, {18}, {A, 18}, {18, 18}, {A, A}, {B}, {18, B}, {B, B}, {B, A}, {A, B, 18},
         {B, B, 18}, {B, B, A}, {A, A, 18}}},
      {4, 111, 160, "MenuSushi", "Upgrade4", 41, 12, false,
       V{{A}, {35}, {A, 35}, {35, 35}, {A, A}, {A, A, 35}, {B}, {35, B}, {B, B}, {B, A},
         {A, B, 35}, {A, A, B}}},
      {5, 161, 220, "Menu5", "Upgrade5", 16, 18, true,
       V{{A}, {9}, {A, 9}, {9, 9}, {A, A}, {B}, {9, B}, {B, B}, {A, B}, {A, B, 9}, {A, 10, 9},
         {B, 10, 9}, {B, 10, A}, {B, 10}, {A, 10}, {9, 10}, {10, 10}, {10}}},
      {6, 221, 280, "MenuPizza", "UpgradePizza", 18, 15, true,
       V{{13}, {A}, {13, A}, {13, 13}, {14}, {14, 14}, {13, 14}, {A, A}, {14, A}, {13, 14, A},
         {14, 14, A}, {13, 13, A}, {13, A, A}, {14, A, A}, {13, 14, 14}}},
      {7, 281, 300, "MenuSubway", "UpgradeSubway", 14, 21, true,
       V{{A}, {9}, {A, A}, {9, 9}, {A, 9}, {9, A, A}, {9, 9, A}, {8, A}, {A, 9, 8}, {8, 8, 9},
         {10, 10}, {A, 10}, {9, 10}, {8, 10}, {9, 10, A}, {10, 8, 9}, {10, 10, 9}, {9, 8, A},
         {10, A, A}, {8, 8, 10}, {10, 10, A}}},
  }};
  return bands;
}

inline const Band& BandOfLevel(int level) {
  for (const Band& b : Bands())
    if (level <= b.last) return b;
  return Bands().back();
}

struct Menu {
  int f1 = 0, f2 = 0, f3 = 0;
};

// Quota kinds a dish family offers at a menu value, in ascending kind order;
// empty when the value sets up nothing. Sushi is listed by item id.
inline std::vector<int> FamilyKinds(int band, int family, int value) {
  auto range = [](int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i) v.push_back(i);
    return v;
  };
  const bool a = family == kFamilyA;
  switch (band) {
    case 1:
      if (a) return value == 0 ? range(1) : value == 1 ? range(2) : (value == 2 || value == 3) ? range(4) : std::vector<int>{};
      return value == 1 ? range(1) : value == 2 ? range(2) : std::vector<int>{};
    case 2:
      if (a) return value == 1 ? range(2) : value == 2 ? range(3) : (value == 3 || value == 4) ? range(5) : std::vector<int>{};
      // Taco values 3 and 4 have no kitchen set-up, so they are not offered.
      return value == 1 ? range(1) : value == 2 ? range(2) : std::vector<int>{};
    case 3:
      if (a) return value == 1 ? range(1) : value == 2 ? range(2) : value == 3 ? range(3) : value == 4 ? range(5) : std::vector<int>{};
      if (value == 1) return range(1);
      if (value == 2) return {1, 3};
      return value == 3 ? range(4) : value == 4 ? range(6) : value == 5 ? range(8) : std::vector<int>{};
    case 4: {
      if (!a) return value == 1 ? range(1) : value == 2 ? range(2) : std::vector<int>{};
      std::vector<int> bases, extras;
      switch (value) {
        case 1: bases = {1}; extras = {0}; break;
        case 2: bases = {1}; extras = {0, 1}; break;
        case 3: bases = {1, 3}; extras = {0, 1}; break;
        case 4: bases = {1, 3}; extras = {0, 1, 2, 3}; break;
        case 5: bases = {1, 3, 5, 7}; extras = {0, 1, 2, 3}; break;
        case 6: bases = range(8); extras = {0, 1, 2, 3}; break;
        default: return {};
      }
      std::vector<int> ids;
      for (int e : extras)
        for (int b : bases) ids.push_back(b + 8 * e);
      std::sort(ids.begin(), ids.end());
      return ids;
    }
    case 5:
      if (a) return value == 0 ? range(1) : value == 1 ? range(2) : (value == 2 || value == 3) ? range(4) : std::vector<int>{};
      return value == 1 ? range(1) : value == 2 ? range(2) : value == 3 ? range(4) : std::vector<int>{};
    case 6:
      if (!a) return {};
      return value == 1 ? range(1) : value == 2 ? range(3) : value == 3 ? range(5) : value == 4 ? range(8) : value == 5 ? range(12) : std::vector<int>{};
    case 7:
      if (!a) return {};
      // The sandwich kitchen shows no filling station below 2, so 1 is unusable.
      return value == 2 ? range(2) : value == 3 ? range(4) : value == 4 ? range(7) : std::vector<int>{};
  }
  return {};
}

// Order item id of a quota kind.
inline int KindToId(int band, int family, int kind) {
  const bool a = family == kFamilyA;
  if (band == 1 && !a) return kind + 5;
  if (band == 2 && !a) return kind + 6;
  if (band == 3 && a) {
    static const int m[] = {0, 1, 2, 4, 3, 5};
    return m[kind];
  }
  if (band == 3 && !a) {
    static const int m[] = {0, 6, 10, 7, 11, 8, 12, 9, 13};
    return m[kind];
  }
  if (band == 4 && !a) return kind + 32;
  if (band == 5 && !a) return kind + 4;
  return kind;
}

// Fixed items that need a menu value to be set up.
inline bool FixedItemOffered(int band, int id, const Menu& m) {
  if (band == 1 && id == 9) return m.f3 == 1;
  if (band == 2 && id == 13) return m.f3 == 1;
  if (band == 5 && id == 10) return m.f3 == 1;
  if (band == 6 && id == 14) return m.f2 == 1;
  if (band == 7 && id == 8) return m.f2 == 1;
  if (band == 7 && id == 10) return m.f3 == 1;
  return true;
}

inline int FamilyValue(int family, const Menu& m) { return family == kFamilyA ? m.f1 : m.f2; }

inline bool OrderMakeable(const Band& b, int order, const Menu& m) {
  if (order < 1 || order > static_cast<int>(b.orders.size())) return false;
  for (int item : b.orders[order - 1]) {
    if (item < 0) {
      if (FamilyKinds(b.index, item, FamilyValue(item, m)).empty()) return false;
    } else if (!FixedItemOffered(b.index, item, m)) {
      return false;
    }
  }
  return true;
}

// Largest n such that orders 1..n can all be made (0 when order 1 cannot).
inline int MakeablePrefix(const Band& b, const Menu& m) {
  int n = 0;
  while (n < static_cast<int>(b.orders.size()) && OrderMakeable(b, n + 1, m)) ++n;
  return n;
}

// Upgrade product whose rank sets the sale price of a product. The sushi
// kitchen reads the soup's price at the soup machine's rank.
inline int PriceRankSource(int band, int product) { return band == 4 && product == 11 ? 10 : product; }

// Price of one order item from the sale prices of the band's upgrade products.
using PriceOf = std::function<int(int product)>;

inline int ItemPrice(int band, int id, const PriceOf& p) {
  switch (band) {
    case 1: {
      const int burger = p(8) + p(6);
      switch (id) {
        case 1: return burger;
        case 2: return burger + p(13);
        case 3: return burger + p(12);
        case 4: return burger + p(13) + p(12);
        case 5: return burger + p(13) + p(12) + p(9);
        case 6: return p(7) + p(5);
        case 7: return p(7) + p(5) + p(10);
        case 8: return p(11);
        case 9: return p(15);
      }
      break;
    }
    case 2: {
      const int burrito = p(5) + p(7), taco = p(6) + p(8);
      switch (id) {
        case 1: return burrito;
        case 2: return burrito + p(9);
        case 3: return burrito + p(9) + p(10);
        case 4: return burrito + p(9) + p(11);
        case 5: return burrito + p(9) + p(10) + p(11);
        case 6: return burrito + p(9) + p(12);
        case 7: return taco;
        case 8: return taco + p(9);
        case 9: return taco + p(9) + p(10);
        case 10: return taco + p(9) + p(10) + p(11);
        case 11: return taco + p(9) + p(10) + p(11) + p(12);
        case 12: return p(13);
        case 13: return p(14);
      }
      break;
    }
    case 3: {
      if (id == 1) return p(3);
      if (id == 2) return p(3) + p(4);
      if (id == 3) return p(3) + p(4) + p(6);
      if (id == 4) return p(3) + p(5);
      if (id == 5) return p(3) + p(5) + p(6);
      if (id >= 6 && id <= 17) {
        const int flavour = id <= 9 ? 13 : id <= 13 ? 14 : 15;
        const int step = (id - 6) % 4;
        int v = p(9) + p(flavour);
        if (step >= 1) v += p(10);
        if (step >= 2) v += p(11);
        if (step >= 3) v += p(12);
        return v;
      }
      if (id == 18) return p(17);
      break;
    }
    case 4: {
      if (id >= 1 && id <= 32) {
        const int k = id - 1, base = k % 8, extras = k / 8;
        static const std::vector<int> bases[8] = {{5}, {4, 5}, {6}, {4, 6}, {7}, {4, 7}, {7, 5}, {4, 7, 5}};
        int v = p(3);
        for (int prod : bases[base]) v += p(prod);
        if (extras & 1) v += p(8);
        if (extras & 2) v += p(9);
        return v;
      }
      if (id == 33) return p(11);
      if (id == 34) return p(11) + p(12);
      if (id == 35) return p(14);
      break;
    }
    case 5:
      switch (id) {
        case 1: return p(5);
        case 2: return p(5) + p(7);
        case 3: return p(5) + p(13);
        case 4: return p(5) + p(13) + p(7);
        case 5: return p(6);
        case 6: return p(6) + p(11);
        case 7: return p(6) + p(12);
        case 8: return p(6) + p(11) + p(12);
        case 9: return p(8);
        case 10: return p(14);
      }
      break;
    case 6: {
      // sauce 7, mozzarella 6, peppers 5, mushrooms 4, pepperoni 12
      static const std::vector<int> toppings[13] = {
          {}, {7}, {6}, {6, 7}, {7, 5}, {6, 5}, {7, 4}, {7, 4, 6}, {7, 5, 4, 6},
          {7, 6, 12}, {7, 6, 12, 5}, {7, 6, 12, 4}, {7, 6, 12, 4, 5}};
      if (id >= 1 && id <= 12) {
        int v = p(2);
        for (int prod : toppings[id]) v += p(prod);
        return v;
      }
      if (id == 13) return p(8);
      if (id == 14) return p(11);
      break;
    }
    case 7: {
      // salad 11, cheese 12, tomato 13
      static const std::vector<int> fillings[8] = {{}, {}, {11}, {12}, {12, 11}, {12, 13}, {13, 11}, {12, 11, 13}};
      if (id >= 1 && id <= 7) {
        int v = p(5) + p(7);
        for (int prod : fillings[id]) v += p(prod);
        return v;
      }
      if (id == 8) return p(6);
      if (id == 9) return p(8);
      if (id == 10) return p(14);
      break;
    }
  }
  return 0;
}

// Lowest worth of an order: each dish family at its cheapest variant.
inline int OrderMinPrice(const Band& b, int order, const Menu& m, const PriceOf& p) {
  int total = 0;
  for (int item : b.orders[order - 1]) {
    if (item > 0) {
      total += ItemPrice(b.index, item, p);
      continue;
    }
    int cheapest = INT_MAX;
    for (int kind : FamilyKinds(b.index, item, FamilyValue(item, m)))
      cheapest = std::min(cheapest, ItemPrice(b.index, KindToId(b.index, item, kind), p));
    total += cheapest == INT_MAX ? 0 : cheapest;
  }
  return total;
}

// Orders a level hands out: the menu bag (order number -> count) where the
// restaurant uses quotas, otherwise orders 1..numFood.
inline std::vector<int> OrderPool(const Band& b, const std::map<int, int>& bag, int numFood) {
  std::vector<int> pool;
  if (b.quotas) {
    for (auto [order, count] : bag)
      for (int i = 0; i < count; ++i) pool.push_back(order);
  } else {
    for (int n = 1; n <= numFood; ++n) pool.push_back(n);
  }
  return pool;
}

// The least sum of `customers` draws of per-order values: the bag is drawn without
// replacement in cycles; without quotas two customers in a row never get the same order.
inline int64_t LeastTotal(const Band& b, std::vector<int> worth, int customers) {
  if (worth.empty() || customers <= 0) return 0;
  std::sort(worth.begin(), worth.end());
  if (!b.quotas) {
    const int64_t lo = worth[0], hi = worth.size() > 1 ? worth[1] : worth[0];
    return (customers + 1) / 2 * lo + customers / 2 * hi;
  }
  int64_t cycle = 0;
  for (int w : worth) cycle += w;
  const int full = customers / static_cast<int>(worth.size());
  const int rest = customers % static_cast<int>(worth.size());
  int64_t total = full * cycle;
  for (int i = 0; i < rest; ++i) total += worth[i];
  return total;
}

// Coins of serving `customers` customers once each, in the least paying way the
// order draw allows.
inline int64_t MinCoins(const Band& b, const std::vector<int>& pool, int customers, const Menu& m,
                        const PriceOf& p) {
  std::vector<int> worth;
  for (int order : pool) worth.push_back(OrderMinPrice(b, order, m, p));
  return LeastTotal(b, std::move(worth), customers);
}

// Dishes of serving `customers` customers once each, the fewest the draw allows: the
// served-dish goals count every dish handed over, not every customer.
inline int64_t MinDishes(const Band& b, const std::vector<int>& pool, int customers) {
  std::vector<int> dishes;
  for (int order : pool) dishes.push_back(static_cast<int>(b.orders[static_cast<size_t>(order - 1)].size()));
  return LeastTotal(b, std::move(dishes), customers);
}

// Average worth of an order: each dish family at the mean of the variants its menu
// offers, as the draw takes any offered kind alike.
inline double OrderMeanPrice(const Band& b, int order, const Menu& m, const PriceOf& p) {
  double total = 0;
  for (int item : b.orders[order - 1]) {
    if (item > 0) {
      total += ItemPrice(b.index, item, p);
      continue;
    }
    const std::vector<int> kinds = FamilyKinds(b.index, item, FamilyValue(item, m));
    double sum = 0;
    for (int kind : kinds) sum += ItemPrice(b.index, KindToId(b.index, item, kind), p);
    if (!kinds.empty()) total += sum / double(kinds.size());
  }
  return total;
}

// What `customers` customers pay on average for their dishes when each is served once:
// every order of the pool is as likely (a bag drawn in cycles, or the sushi bar's orders
// 1..NUM_FOOD).
inline double MeanCoins(const Band& b, const std::vector<int>& pool, int customers, const Menu& m, const PriceOf& p) {
  if (pool.empty() || customers <= 0) return 0;
  double sum = 0;
  for (int order : pool) sum += OrderMeanPrice(b, order, m, p);
  return sum / double(pool.size()) * customers;
}

// What `customers` customers pay for their dishes on an average draw of orders, each dish
// family at its cheapest variant.
inline double MeanCheapCoins(const Band& b, const std::vector<int>& pool, int customers, const Menu& m,
                             const PriceOf& p) {
  if (pool.empty() || customers <= 0) return 0;
  double sum = 0;
  for (int order : pool) sum += OrderMinPrice(b, order, m, p);
  return sum / double(pool.size()) * customers;
}

// What the game pays a served customer besides its dishes. A customer leaves a tip of 3
// coins when its last dish came within half its patience (2 within three quarters, 1
// later); the model counts the best tip, as a steady player serves well inside half.
// From `christmasFrom` on (SingleParams) each level has one Christmas guest, the
// 2nd to 6th customer alike, who pays double for every dish and double tip. Combo
// bonuses (dishes handed over within the combo window) are left out: they reward speed,
// and a player serving one dish at a time never earns one.
struct PayRules {
  int christmasFrom = 13;
};
inline constexpr int kBestTip = 3;
inline constexpr int kLeastTip = 1;

// Chance that a level of `customers` customers sees its Christmas guest.
inline double ChristmasChance(int level, int customers, const PayRules& rules) {
  if (level < rules.christmasFrom) return 0;
  return std::clamp(double(std::min(customers, 6) - 1) / 5, 0.0, 1.0);
}

// What `customers` customers pay on average, tips and the Christmas guest's double pay
// included: three stars rest on it.
inline double MeanPay(const Band& b, const std::vector<int>& pool, int customers, const Menu& m, const PriceOf& p,
                      int level, const PayRules& rules) {
  if (pool.empty() || customers <= 0) return 0;
  const double each = MeanCoins(b, pool, 1, m, p) + kBestTip;
  return each * (customers + ChristmasChance(level, customers, rules));
}

// Dishes `customers` customers hand over on average.
inline double MeanDishes(const Band& b, const std::vector<int>& pool, int customers) {
  if (pool.empty() || customers <= 0) return 0;
  double sum = 0;
  for (int order : pool) sum += double(b.orders[static_cast<size_t>(order - 1)].size());
  return sum / double(pool.size()) * customers;
}

// Goal groups by what the goal counts.
inline bool IsTimedGoal(int goal) { return goal == 2 || goal == 6 || goal == 7 || goal == 8 || goal == 10; }
inline bool IsCoinGoal(int goal) {
  return goal == 1 || goal == 2 || goal == 5 || goal == 6 || goal == 7 || goal == 8 || goal == 9 || goal == 11;
}


// Upgrade products whose sale price a kitchen reads (ranks 1-3 must exist).
inline std::vector<int> PricedProducts(int band) {
  switch (band) {
    case 1: return {5, 6, 7, 8, 9, 10, 11, 12, 13, 15};
    case 2: return {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16};
    case 3: return {3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 17};
    case 4: return {3, 4, 5, 6, 7, 8, 9, 11, 12, 14};
    case 5: return {5, 6, 7, 8, 11, 12, 13, 14};
    case 6: return {2, 4, 5, 6, 7, 8, 11, 12};
    case 7: return {5, 6, 7, 8, 11, 12, 13, 14};
  }
  return {};
}

struct UpgradeRow {
  int product = 0, rank = 0, value = 0, priceCoin = 0, unlock = 0, priceGem = 0, recommend = 0;
};

// What a player who keeps buying sale-price upgrades owns. Before each level
// it buys, in recommendation order, every next rank that is unlocked and
// affordable from the coins the band's earlier levels paid.
class UpgradePlan {
 public:
  explicit UpgradePlan(std::vector<UpgradeRow> rows) : rows_(std::move(rows)) {
    std::sort(rows_.begin(), rows_.end(),
              [](const UpgradeRow& a, const UpgradeRow& b) { return a.recommend < b.recommend; });
  }
  void Earn(int64_t coins) { wallet_ += coins; }
  void BuyBefore(int level, int band) {
    const std::vector<int> priced = PricedProducts(band);
    for (bool bought = true; bought;) {
      bought = false;
      for (const UpgradeRow& r : rows_) {
        if (std::find(priced.begin(), priced.end(), r.product) == priced.end()) continue;
        if (PriceRankSource(band, r.product) != r.product) continue;
        if (r.rank != Rank(r.product) + 1 || r.unlock > level || r.priceCoin > wallet_ || r.priceGem > 0) continue;
        wallet_ -= r.priceCoin;
        rank_[r.product] = r.rank;
        bought = true;
      }
    }
  }
  int Rank(int product) const {
    auto it = rank_.find(product);
    return it == rank_.end() ? 1 : it->second;
  }

 private:
  std::vector<UpgradeRow> rows_;
  std::map<int, int> rank_;
  int64_t wallet_ = 0;
};

// Sale price lookup at fixed ranks from a band's upgrade rows.
inline PriceOf PricesAt(const std::vector<UpgradeRow>& rows, int band, const std::function<int(int)>& rankOf) {
  return [&rows, band, rankOf](int product) {
    const int rank = rankOf(PriceRankSource(band, product));
    for (const UpgradeRow& r : rows)
      if (r.product == product && r.rank == rank) return r.value;
    return 0;
  };
}

// Star thresholds of a level from its minimum coins at rank 1 (coins1), at the
// planned ranks (coinsPlan), or from what a goal counting hearts or served dishes
// can reach (count). p is the level's progress in its band, 0..1.
struct Stars {
  int s1 = 0, s2 = 0, s3 = 0;
};

inline bool IsDishGoal(int goal) { return goal == 4 || goal == 12 || goal == 14; }

// One star on a coin goal rests on `cheap`, what the level pays at rank 1 on an average
// draw of orders at their cheapest variants, but never asks for more than `least`, what the
// least paying draw pays with the least tip of every customer but the last (the won screen
// may come before it). `count` is the customers for hearts or the fewest dishes the draw
// allows for served-dish goals. Three stars rest on what the level pays on average
// (`typical`: coins at the planned ranks with tips and the Christmas guest, or dishes): on
// the least pay, three stars came after a third of the customers or fewer.
// The share of the average pay three stars ask on coin goals. Where every order is drawn
// on its own (no bag: the sushi bar), a few customers' pay spreads far wider than a bag
// cycle's, so a level of fewer than eight asks less, down to six tenths at five (where
// three stars after two of them are no longer early).
inline double ThreeStarShare(int customers, bool drawsEachOrder) {
  if (!drawsEachOrder) return 0.7;
  return 0.7 - 0.1 * std::clamp(8 - customers, 0, 3) / 3.0;
}

inline Stars ThresholdsFor(int goal, double p, int64_t count, double cheap, int64_t least, double typical,
                           int customers, bool drawsEachOrder) {
  Stars s;
  int64_t cap;
  if (IsCoinGoal(goal)) {
    s.s1 = static_cast<int>(std::min<double>(cheap * (0.45 + 0.2 * p), double(least)));
    // Seven tenths all through the band: the pay's spread (the draw, combos missed) is
    // as wide late as early, and the band's rise is in one star and the plan's times.
    s.s3 = static_cast<int>(typical * ThreeStarShare(customers, drawsEachOrder));
    cap = static_cast<int64_t>(typical);
  } else if (IsDishGoal(goal)) {
    s.s1 = std::max(1, static_cast<int>(double(count) * (0.4 + 0.2 * p) + 0.5));
    s.s3 = static_cast<int>(typical * (0.75 + 0.1 * p));
    cap = static_cast<int64_t>(typical);
  } else {
    // Hearts hang on patience, whose spread over draws (who arrives when, with what)
    // is wider than the pay's: both stars leave a customer or two of slack.
    s.s1 = std::max(1, static_cast<int>(double(count) * (0.35 + 0.2 * p) + 0.5));
    s.s3 = static_cast<int>(double(count) * (0.65 + 0.1 * p));
    cap = count;
  }
  s.s1 = std::max(1, s.s1);
  s.s3 = static_cast<int>(std::min<int64_t>(cap, std::max(s.s3, s.s1 + 1)));
  if (s.s3 <= s.s1) s.s1 = std::max(0, s.s3 - 1);
  s.s2 = std::min(s.s3, std::max(s.s1 + 1, (s.s1 + s.s3 + 1) / 2));
  return s;
}


// Where a menu row keeps its per-cycle maxima: the family totals, the first
// kind column of each family (kind k at first + k - 1; -1 when the restaurant
// has no second family) and the columns counting fixed items.
struct MenuLayout {
  int aTotal, aFirstKind, bTotal, bFirstKind;
  std::vector<std::pair<int, int>> fixedItemColumns;  // item id -> column
};

inline MenuLayout LayoutOf(int band) {
  switch (band) {
    case 1: return {2, 3, 8, 9, {{8, 11}, {9, 12}}};
    case 2: return {2, 3, 9, 10, {{12, 12}, {13, 13}}};
    case 3: return {2, 3, 9, 10, {{18, 18}}};
    case 4: return {7, 8, 2, 3, {{35, 5}}};
    case 5: return {2, 3, 8, 9, {{9, 13}, {10, 14}}};
    case 6: return {2, 3, -1, -1, {{13, 15}, {14, 16}}};
    default: return {2, 3, -1, -1, {{9, 10}, {8, 11}, {10, 12}}};
  }
}

// The menu row of a level: maxima that never run a cycle dry (each offered
// kind may come ceil(N / K) + 1 times for N dishes of its family over K kinds)
// and the bag's counts in the quota columns.
inline std::vector<int> MenuRow(const Band& b, const std::vector<int>& pool, const Menu& m, int columns) {
  std::vector<int> row(columns, 0);
  const MenuLayout lay = LayoutOf(b.index);
  auto fill = [&](int family, int totalCol, int firstKindCol) {
    if (totalCol < 0) return;
    int dishes = 0;
    for (int order : pool)
      for (int item : b.orders[order - 1]) dishes += item == family;
    const std::vector<int> kinds = FamilyKinds(b.index, family, FamilyValue(family, m));
    row[totalCol] = dishes;
    if (kinds.empty()) return;
    const int each = (dishes + static_cast<int>(kinds.size()) - 1) / static_cast<int>(kinds.size()) + 1;
    for (int k : kinds) row[firstKindCol + k - 1] = each;
  };
  fill(kFamilyA, lay.aTotal, lay.aFirstKind);
  fill(kFamilyB, lay.bTotal, lay.bFirstKind);
  for (auto [id, col] : lay.fixedItemColumns)
    for (int order : pool)
      for (int item : b.orders[order - 1]) row[col] += item == id;
  for (int order : pool)
    if (order <= b.quotaCount) ++row[b.quotaColumn + order - 1];
  return row;
}

}  // namespace ze::balance
