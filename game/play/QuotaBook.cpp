/*
 * Keeps the order quotas of all restaurants in one static table whose entries point into the
 * static members of the IndexFood records. Callers draw an order number, check dish kinds with
 * Full, count them with Raise, and take the number out with Consume. When Consume empties the bag,
 * ResetRandom zeroes the counters and refills it from the saved copy. The maxima and bags are
 * reached through pointers, so values written by level loading are seen without rebuilding the
 * table.
 */
#include "game/play/QuotaBook.h"

#include <algorithm>

#include "engine/sys/Random.h"
#include "game/core/GameSetting.h"
#include "game/core/IndexFood.h"
#include "game/core/IndexFood1.h"
#include "game/core/IndexFood2.h"
#include "game/core/IndexFood3.h"
#include "game/core/IndexFood4.h"
#include "game/core/IndexFood6.h"
#include "game/core/IndexFood7.h"

namespace ze {

namespace {

// Works for a record type that has static isCall, listOrderFood and listOrderFoodSave members, as
// their plain addresses are stored. The position in each list sets the kind number: the first
// pointer is the maximum of kind 1.
template <class Q>
QuotaBook::Restaurant Make(std::vector<int*> first, std::vector<int*> second) {
  QuotaBook::Restaurant r;
  r.isCall = &Q::isCall;
  r.bag = &Q::listOrderFood;
  r.saved = &Q::listOrderFoodSave;
  r.family[0].max = std::move(first);
  r.family[1].max = std::move(second);
  return r;
}

// Built on the first call and then shared by reference, so the counters inside it last from one
// scene to the next until something clears them.
std::array<QuotaBook::Restaurant, 7>& Book() {
  static std::array<QuotaBook::Restaurant, 7> book = [] {
    std::array<QuotaBook::Restaurant, 7> b;
    {
      using Q = IndexFood;
      b[0] = Make<Q>({&Q::maxBurger1, &Q::maxBurger2, &Q::maxBurger3, &Q::maxBurger4}, {&Q::maxHotdog1, &Q::maxHotdog2});
    }
    {
      using Q = IndexFood2;
      b[1] = Make<Q>({&Q::maxBurrito1, &Q::maxBurrito2, &Q::maxBurrito3, &Q::maxBurrito4, &Q::maxBurrito5},
                     {&Q::maxTaco1, &Q::maxTaco2});
    }
    {
      using Q = IndexFood3;
      b[2] = Make<Q>({&Q::maxDonut1, &Q::maxDonut2, &Q::maxDonut3, &Q::maxDonut4, &Q::maxDonut5},
                     {&Q::maxCream1, &Q::maxCream2, &Q::maxCream3, &Q::maxCream4, &Q::maxCream5, &Q::maxCream6,
                      &Q::maxCream7, &Q::maxCream8});
    }
    {
      using Q = IndexFood4;
      b[3] = Make<Q>({&Q::maxSushi1,  &Q::maxSushi2,  &Q::maxSushi3,  &Q::maxSushi4,  &Q::maxSushi5,  &Q::maxSushi6,
                      &Q::maxSushi7,  &Q::maxSushi8,  &Q::maxSushi9,  &Q::maxSushi10, &Q::maxSushi11, &Q::maxSushi12,
                      &Q::maxSushi13, &Q::maxSushi14, &Q::maxSushi15, &Q::maxSushi16, &Q::maxSushi17, &Q::maxSushi18,
                      &Q::maxSushi19, &Q::maxSushi20, &Q::maxSushi21, &Q::maxSushi22, &Q::maxSushi23, &Q::maxSushi24,
                      &Q::maxSushi25, &Q::maxSushi26, &Q::maxSushi27, &Q::maxSushi28, &Q::maxSushi29, &Q::maxSushi30,
                      &Q::maxSushi31, &Q::maxSushi32},
                     {&Q::maxSoup1, &Q::maxSoup2});
      b[3].keepFirstTotal = true;
    }
    {
      using Q = IndexFood1;
      b[4] = Make<Q>({&Q::maxFish1, &Q::maxFish2, &Q::maxFish3, &Q::maxFish4},
                     {&Q::maxShrimp1, &Q::maxShrimp2, &Q::maxShrimp3, &Q::maxShrimp4});
    }
    {
      using Q = IndexFood6;
      // The empty second list means Full answers true for any kind of the second family here, so
      // no second dish passes the check.
      b[5] = Make<Q>({&Q::maxPizza1, &Q::maxPizza2, &Q::maxPizza3, &Q::maxPizza4, &Q::maxPizza5, &Q::maxPizza6,
                      &Q::maxPizza7, &Q::maxPizza8, &Q::maxPizza9, &Q::maxPizza10, &Q::maxPizza11, &Q::maxPizza12},
                     {});
    }
    {
      using Q = IndexFood7;
      b[6] = Make<Q>({&Q::maxSubway1, &Q::maxSubway2, &Q::maxSubway3, &Q::maxSubway4, &Q::maxSubway5, &Q::maxSubway6,
                      &Q::maxSubway7},
                     {});
    }
    return b;
  }();
  return book;
}

}  // namespace

QuotaBook::Restaurant& QuotaBook::Of(int restaurant) {
  // Clamping keeps the index within 0 to 6: restaurant 0 gives entry 0 and restaurant 9 gives
  // entry 6.
  return Book()[size_t(std::clamp(restaurant, 1, 7) - 1)];
}

bool QuotaBook::Full(int restaurant, int family, int kind) {
  const Family& f = Of(restaurant).family[family];
  // An unknown kind counts as full, which keeps it from being chosen and keeps max[kind - 1] in
  // range. With a maximum of 2 the kind is full once its counter reaches 2; with a maximum of 0 it
  // is full from the start.
  if (kind < 1 || kind > int(f.max.size())) return true;
  return f.num[size_t(kind)] >= *f.max[size_t(kind - 1)];
}

void QuotaBook::Raise(int restaurant, int family, int kind) {
  Family& f = Of(restaurant).family[family];
  // The total goes up even when the kind is out of range, so it can exceed the sum of the kind
  // counters.
  if (kind >= 1 && kind <= kMaxKinds) ++f.num[size_t(kind)];
  ++f.total;
}

int QuotaBook::Count(int restaurant, int family, int kind) {
  if (kind < 1 || kind > kMaxKinds) return 0;
  return Of(restaurant).family[family].num[size_t(kind)];
}

void QuotaBook::ClearCounters(int restaurant) {
  Restaurant& r = Of(restaurant);
  for (int i = 0; i < 2; ++i) {
    Family& f = r.family[i];
    f.num.fill(0);
    if (!(i == 0 && r.keepFirstTotal)) f.total = 0;
  }
  r.side.fill(0);
}

void QuotaBook::ResetRandom(int restaurant) {
  Restaurant& r = Of(restaurant);
  ClearCounters(restaurant);
  // Entries still in the bag stay and the saved ones are added behind them: a bag {4} with saved
  // {1, 2} becomes {4, 1, 2}.
  r.bag->insert(r.bag->end(), r.saved->begin(), r.saved->end());
}

// Only picks a number; it stays in the bag until Consume is called with it, so two draws in a row
// can return the same entry.
int QuotaBook::DrawOrder(int restaurant) {
  const std::vector<int>& bag = *Of(restaurant).bag;
  if (bag.empty()) return Random::RangeInclusive(1, GameSetting::NUM_FOOD);
  return bag[size_t(Random::RangeExclusive(0, int(bag.size())))];
}

void QuotaBook::Consume(int restaurant, int order) {
  std::vector<int>& bag = *Of(restaurant).bag;
  // Removes the first match only, so {3, 5, 3} without a 3 becomes {5, 3}. A number that is not in
  // the bag, such as one from the empty-bag fallback, changes nothing.
  auto it = std::find(bag.begin(), bag.end(), order);
  if (it != bag.end()) bag.erase(it);
  // Emptying the bag also zeroes the counters, including any raised for this same order before the
  // call. With an empty saved list the bag stays empty and draws keep using the fallback range.
  if (bag.empty()) ResetRandom(restaurant);
}

}  // namespace ze
