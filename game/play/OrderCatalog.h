#pragma once
// The fixed order catalogues of the seven restaurants (order number -> up to three items),
// where each band's bubble templates live, and the order-number choice of a new customer.
#include <array>
#include <string>

namespace ze {

class OrderCatalog {
 public:
  // One item of an entry: a dish of family 0 or 1 (variant chosen later) or a fixed id.
  struct Item {
    enum Kind : char { None = 0, Dish1 = 'A', Dish2 = 'B', Fixed = 'F' } kind = None;
    int id = 0;
  };
  using Entry = std::array<Item, 3>;

  // Number of catalogue entries of restaurant 1..7 (21, 18, 13, 12, 18, 15, 21).
  static int Size(int restaurant);
  // Entry n (1-based); all None when n is out of range.
  static Entry EntryOf(int restaurant, int n);
  // True when the entry exists and at least one item can be given with the level's dish
  // choice values (so the customer has something servable).
  static bool Servable(int restaurant, int n, int foodId1, int foodId2);
  // Bubble template path, local x/y offset and scale of restaurant 1..7's entry n.
  static std::string TemplatePath(int restaurant, int n);
  struct Placement { float x, y, scale; };
  static Placement PlacementOf(int restaurant, int n);

  // Uniform integer in [min, max) that differs from the last one returned; a range with
  // a single value returns that value.
  static int generateRandomNumber(int min, int max);
  static inline int lastRandom = 0;
};

}  // namespace ze
