#pragma once
// Per-level order quotas of the seven restaurants, one implementation fed by a table per
// restaurant. The bag of order numbers and the maxima live in the core quota records
// (IndexFood .. IndexFood7, filled by level loading); the counters of the running cycle
// live here. A cycle hands out exactly the saved bag; within it a choice list never picks
// a dish kind whose counter reached its maximum. Main thread only.
#include <array>
#include <vector>

namespace ze {

class QuotaBook {
 public:
  // Drink and side counters (numCoca, numFried, ...), raised by the order builders.
  enum Side { Coca, Fried, Tea, Soup, Chicken, Donut, kSideCount };
  static constexpr int kMaxKinds = 32;

  struct Family {
    std::vector<int*> max;  // maximum of kind k at max[k - 1]
    std::array<int, kMaxKinds + 1> num{};  // counter of kind k at num[k]
    int total = 0;         // numBurger, numPizza, ...
  };
  struct Restaurant {
    bool* isCall = nullptr;
    std::vector<int>* bag = nullptr;
    std::vector<int>* saved = nullptr;
    Family family[2];
    std::array<int, kSideCount> side{};
    bool keepFirstTotal = false;  // the sushi restaurant never clears its sushi total
  };

  // Restaurant 1..7 (out-of-range numbers clamp).
  static Restaurant& Of(int restaurant);
  static bool On(int restaurant) { return *Of(restaurant).isCall; }

  // Family 0 is the first dish (FoodID1), 1 the second (FoodID2); kinds from 1.
  static bool Full(int restaurant, int family, int kind);
  static void Raise(int restaurant, int family, int kind);
  static int Count(int restaurant, int family, int kind);
  static int& SideCount(int restaurant, Side s) { return Of(restaurant).side[s]; }

  // Counters to 0, then the saved bag appended to the bag (which is not cleared first).
  static void ResetRandom(int restaurant);
  // What the restaurant's scene component does when it starts: counters to 0.
  static void ClearCounters(int restaurant);
  // An order number: a random entry of the bag, or 1..NUM_FOOD when the bag is empty.
  static int DrawOrder(int restaurant);
  // Takes one occurrence of `order` out of the bag; an emptied bag starts the next cycle.
  static void Consume(int restaurant, int order);
};

}  // namespace ze
