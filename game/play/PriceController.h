#pragma once
// Coin prices of order items: the sum of the ingredient prices in GameSetting, read at the
// moment of the call (the kitchen set-up writes them).
#include <optional>

namespace ze {

class PriceController {
 public:
  // Price of one item id in restaurant 1..7; nullopt when the id has no row there
  // (0 is an empty slot). Not doubled by anything.
  static std::optional<int> PriceOfItem(int restaurant, int id);
  // The same, with 0 for an id without a row.
  static int PriceOrZero(int restaurant, int id) { return PriceOfItem(restaurant, id).value_or(0); }
  // Coins for a whole order of the current level's restaurant: the three items, doubled
  // for a holiday customer (as its single serves are) and again while the double-coin
  // booster runs.
  static int PriceOder(int id0, int id1, int id2, bool holiday);
};

}  // namespace ze
