/*
 * Tests how a customer's order comes about: the catalogue entry, the draw of its number, the
 * choice of dish within a family and the pictures and prices of the result. The catalogue is
 * compared with tables written here, and each entry is then built on a customer to see that it can
 * be drawn and priced. Quotas and food choices are static settings, so a test sets them first,
 * clears the counters and switches the quota mode off at the end. Random draws are repeated often
 * enough for a broken rule to show.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/core/IndexFood.h"
#include "game/core/IndexFood2.h"
#include "game/core/IndexFood6.h"
#include "game/kitchen/PizzaOrder.h"
#include "game/play/DishChooser.h"
#include "game/play/ImageSW.h"
#include "game/play/SubwayOrder.h"
#include "game/play/SushiOrder.h"
#include "game/play/MenuOrder.h"
#include "game/play/OrderCatalog.h"
#include "game/play/PlayerController.h"
#include "game/play/PriceController.h"
#include "game/play/QuotaBook.h"

using namespace ze;
using S = GameSetting;

namespace {
// The largest choice values of each restaurant's two dish families.
const int kTopChoice[8][2] = {{0, 0}, {3, 2}, {4, 4}, {4, 5}, {6, 2}, {3, 3}, {5, 0}, {4, 0}};
// Indexed by restaurant, with place 0 unused; setting the level to 40, for instance, selects
// restaurant 2.
const int kFirstLevel[8] = {0, 5, 40, 80, 120, 170, 230, 290};
}  // namespace

// The seven catalogues written out by hand from the design's order tables (A and B the
// band's first and second dish, numbers the fixed items), independent of the code's own
// tables: a shifted, swapped or missing entry fails here.
TEST(Orders, CataloguesMatchTheDesignsTables) {
  const std::vector<std::vector<std::string>> kTables = {
      {"A", "8", "A 8", "8 8", "A A", "B", "8 B", "B B", "B A", "A B 8", "8 A 9", "B 9 8", "B A 9", "B 9",
       "A 9", "8 9", "9 9", "9", "A A 8", "A A 9", "A A B"},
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
  // Turns an entry into the notation of the tables: fixed items as their number, the others as the
  // character that their kind's value stands for. Empty places are skipped, so a pair and a blank
  // read as "A 8".
  auto written = [](const OrderCatalog::Entry& e) {
    std::string out;
    for (const OrderCatalog::Item& i : e) {
      if (i.kind == OrderCatalog::Item::None) continue;
      if (!out.empty()) out += ' ';
      out += i.kind == OrderCatalog::Item::Fixed ? std::to_string(i.id) : std::string(1, char(i.kind));
    }
    return out;
  };
  for (int r = 1; r <= 7; ++r) {
    const auto& table = kTables[size_t(r - 1)];
    ASSERT_EQ(OrderCatalog::Size(r), int(table.size())) << "restaurant " << r;
    for (int n = 1; n <= int(table.size()); ++n)
      EXPECT_EQ(written(OrderCatalog::EntryOf(r, n)), table[size_t(n - 1)]) << "restaurant " << r << " order " << n;
    // Restaurant 1 has 21 orders, so number 22 must give an empty entry rather than read beyond
    // the table.
    EXPECT_EQ(written(OrderCatalog::EntryOf(r, int(table.size()) + 1)), "") << "past the end of restaurant " << r;
  }
}

TEST(Orders, EveryCatalogueEntryResolvesToPicturesAndPrices) {
  Harness h;
  S::Dish_Bugger_Num = 2;
  for (int r = 1; r <= 7; ++r) {
    S::Num_Levels = kFirstLevel[r];
    // The largest choices reach the last row of each family. Restaurants 6 and 7 have no B in
    // their tables, hence their second choice of 0.
    S::FoodID1 = kTopChoice[r][0];
    S::FoodID2 = kTopChoice[r][1];
    for (int n = 1; n <= OrderCatalog::Size(r); ++n) {
      SCOPED_TRACE("restaurant " + std::to_string(r) + " order " + std::to_string(n));
      GameObject* g = GameObject::Create("Customer");
      auto* pc = g->AddComponent<PlayerController>();
      // The order bubble needs a parent before BuildOrder runs; the customer's own transform
      // serves here.
      pc->MenuOrder = g->transform();
      pc->BuildOrder(n);
      ASSERT_TRUE(pc->_orderBubble) << OrderCatalog::TemplatePath(r, n);
      auto* bubble = pc->_orderBubble->GetComponent<MenuOrder>();
      ASSERT_TRUE(bubble);
      int items = 0;
      for (int i = 0; i < 3; ++i) {
        int id = pc->_orderFood[size_t(i)];
        if (!id) continue;
        ++items;
        EXPECT_TRUE(PriceController::PriceOfItem(r, id).has_value()) << "id " << id;
        ASSERT_LT(i, int(bubble->listFood.size()));
        GameObject* icon = bubble->listFood[size_t(i)]->gameObject();
        // Sushi, pizza and sandwich icons are drawn by a component of their own, so an empty
        // sprite path is accepted for them.
        bool drawn = !bubble->listFood[size_t(i)]->sprite.path.empty() || icon->GetComponent<SushiOrder>() ||
                     icon->GetComponent<PizzaOrder>() || icon->GetComponent<SubwayOrder>();
        EXPECT_TRUE(drawn) << "item " << i;
      }
      // Every filled place was below the icon count, so equal numbers also prove that the items
      // fill the first places without a gap.
      EXPECT_EQ(items, int(bubble->listFood.size()));
      GameObject::Destroy(g);
    }
  }
}

TEST(Orders, RandomNumberNeverRepeatsAndASingleValueRangeReturnsIt) {
  Harness h;
  int last = OrderCatalog::generateRandomNumber(1, 5);
  for (int i = 0; i < 200; ++i) {
    // The upper end is excluded, so the draws are 1 to 4, and the function remembers its last
    // result between calls.
    int n = OrderCatalog::generateRandomNumber(1, 5);
    EXPECT_NE(n, last);
    EXPECT_GE(n, 1);
    EXPECT_LT(n, 5);
    last = n;
  }
  // The range holds just the 1, so avoiding a repeat would never end. An empty range such as 3 to
  // 3 gives its lower end.
  EXPECT_EQ(OrderCatalog::generateRandomNumber(1, 2), 1);
  EXPECT_EQ(OrderCatalog::generateRandomNumber(1, 2), 1) << "returns even when it equals the last";
  EXPECT_EQ(OrderCatalog::generateRandomNumber(3, 3), 3);
}

TEST(Orders, QuotaBagIsDrawnWithoutReplacementAndRefills) {
  Harness h;
  S::Num_Levels = 40;
  S::FoodID1 = 1, S::FoodID2 = 1, S::NUM_FOOD = 3;
  IndexFood2::isCall = true;
  // The saved list is the full bag and the other is what remains of it; a refill copies the
  // content back once the last number is drawn.
  IndexFood2::listOrderFoodSave = {1, 1, 3};
  IndexFood2::listOrderFood = {1, 1, 3};
  QuotaBook::ClearCounters(2);
  // A multiset keeps both 1s and ignores the order of drawing, which is random.
  std::multiset<int> seen;
  for (int k = 0; k < 3; ++k) {
    GameObject* g = GameObject::Create("Customer");
    auto* pc = g->AddComponent<PlayerController>();
    pc->MenuOrder = g->transform();
    pc->CreateOrder();
    seen.insert(pc->_idOrder);
  }
  EXPECT_EQ(seen, (std::multiset<int>{1, 1, 3}));
  EXPECT_EQ(IndexFood2::listOrderFood, (std::vector<int>{1, 1, 3})) << "refilled for the next cycle";
  // The third draw ends the cycle, so the dishes counted on the way are back at zero.
  EXPECT_EQ(QuotaBook::Count(2, 0, 1) + QuotaBook::Count(2, 0, 2), 0) << "counters restart with the cycle";
  IndexFood2::isCall = false;
}

TEST(Orders, FullKindsAndTheAllFullFallback) {
  Harness h;
  S::Num_Levels = 230;
  IndexFood6::isCall = true;
  QuotaBook::ClearCounters(6);
  // The limits are twelve separate statics; gathering their addresses lets one loop set them to 0,
  // which makes a kind full from the start.
  int* maxima[12] = {&IndexFood6::maxPizza1, &IndexFood6::maxPizza2, &IndexFood6::maxPizza3, &IndexFood6::maxPizza4,
                     &IndexFood6::maxPizza5, &IndexFood6::maxPizza6, &IndexFood6::maxPizza7, &IndexFood6::maxPizza8,
                     &IndexFood6::maxPizza9, &IndexFood6::maxPizza10, &IndexFood6::maxPizza11, &IndexFood6::maxPizza12};
  for (int* m : maxima) *m = 0;
  IndexFood6::maxPizza12 = 5;
  // Pizza 12 has room for five, so these five draws use it up and the draws after them find every
  // kind full.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(DishChooser::Choose(6, 0, 5)->id, 12) << "only pizza 12 is open";
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(DishChooser::Choose(6, 0, 5)->id);
  // The limits no longer apply, so 200 draws over 12 kinds practically always show more than 6 of
  // them.
  EXPECT_GT(drawn.size(), 6u) << "every kind full: the uniform draw";
  for (int id : drawn) EXPECT_TRUE(id >= 1 && id <= 12);
  IndexFood6::isCall = false;

  S::Num_Levels = 5;
  IndexFood::isCall = true;
  QuotaBook::ClearCounters(1);
  IndexFood::maxBurger1 = 0, IndexFood::maxBurger2 = 0;
  EXPECT_EQ(DishChooser::Choose(1, 0, 1)->id, 2) << "pair with both full gives the second";
  EXPECT_FALSE(DishChooser::Choose(1, 1, 3).has_value()) << "no row: the slot stays empty";
  IndexFood::isCall = false;
}

TEST(Orders, AnOrderNobodyCanServeIsDrawnAgain) {
  Harness h;
  S::Num_Levels = 5;
  // Order 6 is "B" and 8 is "B B", both empty when the second choice is 0. Order 7 is "8 B" and
  // can still be served through its fixed 8.
  S::FoodID1 = 0, S::FoodID2 = 0;  // no hot dogs: orders 6 and 8 hold nothing servable
  S::NUM_FOOD = 8;
  EXPECT_FALSE(OrderCatalog::Servable(1, 6, 0, 0));
  EXPECT_FALSE(OrderCatalog::Servable(1, 8, 0, 0));
  EXPECT_TRUE(OrderCatalog::Servable(1, 7, 0, 0));
  // A hundred customers make it very unlikely that a missing redraw goes unnoticed.
  for (int k = 0; k < 100; ++k) {
    GameObject* g = GameObject::Create("Customer");
    auto* pc = g->AddComponent<PlayerController>();
    pc->MenuOrder = g->transform();
    pc->CreateOrder();
    EXPECT_TRUE(pc->HasOpenItems()) << "order " << pc->_idOrder;
    GameObject::Destroy(g);
  }
}

struct PictureCase {
  int id;
  int rolls;
  bool wasabi, ginger;
};

TEST(Orders, SushiAndSandwichPictures) {
  Harness h;
  // The four cases fit blocks of eight rolls: id 27 gives (27 - 1) mod 8 + 1 = 3. Ids 9 and 24
  // show one side each, 27 both and 1 none.
  const PictureCase sushi[] = {{27, 3, true, true}, {9, 1, true, false}, {24, 8, false, true}, {1, 1, false, false}};
  for (const PictureCase& c : sushi) {
    GameObject* g = GameObject::Create("Sushi", nullptr, true);
    auto* s = g->AddComponent<SushiOrder>();
    auto make = [&](const char* n) {
      GameObject* k = GameObject::Create(n, g->transform(), true);
      // The parts start hidden, so an active wasabi or ginger was switched on by Start.
      k->SetActive(false);
      return k->AddComponent<Image>();
    };
    s->sushi = make("Roll"), s->wasabi = make("Wasabi"), s->ginger = make("Ginger");
    s->numSushi = c.id;
    s->Start();
    EXPECT_EQ(s->sushi->sprite.path, "Restaurant4/Up1/sushi-" + std::to_string(c.rolls));
    EXPECT_EQ(s->wasabi->gameObject()->activeSelf(), c.wasabi) << c.id;
    EXPECT_EQ(s->ginger->gameObject()->activeSelf(), c.ginger) << c.id;
  }
  GameObject* plate = GameObject::Create("Plate", nullptr, true);
  auto* sw = plate->AddComponent<ImageSW>();
  auto layer = [&](const char* n, bool on) {
    GameObject* k = GameObject::Create(n, plate->transform(), true);
    k->SetActive(on);
    return Ref<GameObject>(k);
  };
  sw->meat1 = layer("meat1", true), sw->meat2 = layer("meat2", true), sw->salad = layer("salad", true);
  sw->cheese = layer("cheese", true), sw->tomato = layer("tomato", false);
  // The id follows from which layers are active: both meats, salad and cheese give 4, and tomato
  // on top makes it 7. Without the first meat the set matches no sandwich and gives -1.
  EXPECT_EQ(sw->SetIdSubway(), 4);
  sw->tomato->SetActive(true);
  EXPECT_EQ(sw->SetIdSubway(), 7);
  sw->meat1->SetActive(false);
  EXPECT_EQ(sw->SetIdSubway(), -1);
}
