#pragma once
// Which variant of a dish fills an order slot (burger 1-4, sushi 1-32, ...): the dish
// setters' member tables, their draw rules within the level's quotas, and the picture
// of each variant. One implementation for the twelve setters.
#include <optional>
#include <string>
#include <string_view>

namespace ze {

struct DishPick {
  enum class Picture { Sprite, Sushi, Pizza, Subway };
  int id = 0;
  Picture picture = Picture::Sprite;
  // Resource path when picture is Sprite; it stays valid until the upgrade levels change
  // or another restaurant's dishes are drawn.
  std::string_view sprite;
};

class DishChooser {
 public:
  // Draws the dish of `family` (0: FoodID1 dish, 1: FoodID2 dish) of restaurant 1..7 for
  // choice value `choice`, raising the quota counters while quotas are on. nullopt when
  // the value has no row (the slot stays empty).
  static std::optional<DishPick> Choose(int restaurant, int family, int choice);
  // Whether Choose can give a dish for this value (pure; no draw).
  static bool HasRow(int restaurant, int family, int choice);
  // Sprite path of a dish id of restaurant 1..7, "" for the layered dishes.
  static std::string SpriteOf(int restaurant, int family, int id);
  // The same from the table PrepareSprites made (made again when the levels changed).
  static std::string_view SpriteView(int restaurant, int family, int id);
  // Builds the sprite paths of a restaurant's dishes at the current upgrade levels (at a
  // level's start), so drawing a dish builds none; the table is rebuilt on its own when
  // the levels change.
  static void PrepareSprites(int restaurant);
  // Uniform kind among `kinds` minus the full ones; every kind full falls back to the
  // uniform draw over all of them.
  static int DrawFromList(int restaurant, int family, const int* kinds, int count, bool quotas);
};

}  // namespace ze
