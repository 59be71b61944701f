/*
 * Holds the order lists of seven restaurants as short token strings, parses them once into entries
 * of three items, and answers lookups by restaurant and order number. Size is the gate: it is 0
 * for an unknown restaurant, so EntryOf and Servable turn a bad pair away before Table indexes its
 * array. The random draw stands apart and remembers its last result in lastRandom, which its
 * callers share.
 */
#include "game/play/OrderCatalog.h"

#include <sstream>
#include <vector>

#include "engine/sys/Random.h"
#include "game/play/DishChooser.h"

namespace ze {

namespace {

// Entries as tokens: A / B the first / second dish family, numbers fixed item ids.
const std::vector<const char*>& Spec(int restaurant) {
  // A row's position is its order number, which also names the bubble template, so moving or
  // inserting a row changes which template goes with it.
  static const std::vector<const char*> specs[7] = {
      {"A", "8", "A 8", "8 8", "A A", "B", "8 B", "B B", "B A", "A B 8", "8 A 9", "B 9 8", "B A 9", "B 9", "A 9",
       "8 9", "9 9", "9", "A A 8", "A A 9", "A A B"},
      {"A", "12", "A 12", "12 12", "A A", "B", "12 B", "B B", "B A", "A B 12", "12 A 13", "B 13 12", "B A 13",
       "B 13", "A 13", "12 13", "13 13", "13"},
      {"A", "18", "A 18", "18 18", "A A", "B", "18 B", "B B", "B A", "A B 18", "B B 18", "B B A", "A A 18"},
      {"A", "35", "A 35", "35 35", "A A", "A A 35", "B", "35 B", "B B", "B A", "A B 35", "A A B"},
      {"A", "9", "A 9", "9 9", "A A", "B", "9 B", "B B", "A B", "A B 9", "A 10 9", "B 10 9", "B 10 A", "B 10",
       "A 10", "9 10", "10 10", "10"},
      {"13", "A", "13 A", "13 13", "14", "14 14", "13 14", "A A", "14 A", "13 14 A", "14 14 A", "13 13 A",
       "13 A A", "14 A A", "13 14 14"},
      {"A", "9", "A A", "9 9", "A 9", "9 A A", "9 9 A", "8 A", "A 9 8", "8 8 9", "10 10", "A 10", "9 10", "8 10",
       "9 10 A", "10 8 9", "10 10 9", "9 8 A", "10 A A", "8 8 10", "10 10 A"},
  };
  return specs[restaurant - 1];
}

std::vector<OrderCatalog::Entry> Parse(int restaurant) {
  std::vector<OrderCatalog::Entry> out;
  for (const char* line : Spec(restaurant)) {
    OrderCatalog::Entry e{};
    std::istringstream in(line);
    std::string tok;
    // Missing tokens leave their items None. Entry 11 of restaurant 2, "12 A 13", becomes Fixed
    // 12, Dish1, Fixed 13.
    for (int i = 0; i < 3 && in >> tok; ++i) {
      if (tok == "A") e[size_t(i)].kind = OrderCatalog::Item::Dish1;
      else if (tok == "B") e[size_t(i)].kind = OrderCatalog::Item::Dish2;
      else e[size_t(i)] = {OrderCatalog::Item::Fixed, std::stoi(tok)};
    }
    out.push_back(e);
  }
  return out;
}

const std::vector<OrderCatalog::Entry>& Table(int restaurant) {
  // The first call parses all seven lists; later calls return references into these tables.
  static const std::vector<OrderCatalog::Entry> tables[7] = {Parse(1), Parse(2), Parse(3), Parse(4),
                                                             Parse(5), Parse(6), Parse(7)};
  return tables[restaurant - 1];
}

bool ValidRestaurant(int r) { return r >= 1 && r <= 7; }

}  // namespace

int OrderCatalog::Size(int restaurant) { return ValidRestaurant(restaurant) ? int(Table(restaurant).size()) : 0; }

OrderCatalog::Entry OrderCatalog::EntryOf(int restaurant, int n) {
  if (n < 1 || n > Size(restaurant)) return {};
  return Table(restaurant)[size_t(n - 1)];
}

bool OrderCatalog::Servable(int restaurant, int n, int foodId1, int foodId2) {
  if (n < 1 || n > Size(restaurant)) return false;
  // One item that can be given is enough, so an entry with a fixed item passes whatever the dish
  // choices are.
  for (const Item& it : EntryOf(restaurant, n)) {
    if (it.kind == Item::Fixed) return true;
    if (it.kind == Item::Dish1 && DishChooser::HasRow(restaurant, 0, foodId1)) return true;
    if (it.kind == Item::Dish2 && DishChooser::HasRow(restaurant, 1, foodId2)) return true;
  }
  return false;
}

std::string OrderCatalog::TemplatePath(int restaurant, int n) {
  static const char* const folders[7] = {"Order", "Order2", "Order3", "Order4", "order5", "Order6", "Order7"};
  if (!ValidRestaurant(restaurant)) return "";
  return std::string(folders[restaurant - 1]) + "/Food" + std::to_string(n);
}

OrderCatalog::Placement OrderCatalog::PlacementOf(int restaurant, int n) {
  switch (restaurant) {
    case 1: return {0, n == 21 ? -4.f : 0.f, 1};
    case 2: return {0, 0, 1};
    case 5: return {-8, 0, 0.9f};
    case 7: return {-15, 0, 1};
  }
  return {-4, 0, 1};
}

int OrderCatalog::generateRandomNumber(int min, int max) {
  // The loop below needs two values to choose from; with a single one equal to lastRandom it would
  // not end.
  if (max - min <= 1) {
    lastRandom = min;
    return min;
  }
  int r;
  // For the range 1 to 3 with lastRandom 1, draws repeat until 2 comes.
  do {
    r = Random::RangeExclusive(min, max);
  } while (r == lastRandom);
  lastRandom = r;
  return r;
}

}  // namespace ze
