/*
 * Turns a choice value into a dish in three steps: RuleOf finds the rule, DrawRule draws a kind
 * within the quotas, and IdOfKind maps the kind to the dish id. Choose runs these steps and
 * handles sushi and two taco values apart, as they have no rule row. Quotas are kept by kind,
 * pictures by id, so the two numbers must not be mixed up. Sprite paths come from one static table
 * that holds a single restaurant and is rebuilt when the restaurant or an upgrade level differs.
 */
#include "game/play/DishChooser.h"

#include <array>
#include <vector>

#include "engine/sys/Random.h"
#include "game/core/GameSetting.h"
#include "game/flow/TutorialRes2.h"
#include "game/flow/TutorialRes7.h"
#include "game/play/IndexUpgrade.h"
#include "game/play/QuotaBook.h"

namespace ze {

namespace {
using S = GameSetting;
using std::to_string;

enum class RuleType { None, Single, Pair, List };
// Kinds count from 1 within a family, which leaves 0 free to mean that nothing was drawn.
struct Rule {
  RuleType type = RuleType::None;
  int from = 0, to = 0;  // kinds: single from; pair from,to; list from..to
};

Rule Single(int k) { return {RuleType::Single, k, k}; }
Rule Pair(int a, int b) { return {RuleType::Pair, a, b}; }
Rule List(int a, int b) { return {RuleType::List, a, b}; }

// Member tables (choice value -> rule) of the generic setters.
Rule RuleOf(int restaurant, int family, int v) {
  // The key is restaurant times ten plus family, so 31 is family 1 of restaurant 3. This works
  // because family is only 0 or 1.
  switch (restaurant * 10 + family) {
    case 10:  // burger
      if (v == 0) return Single(1);
      if (v == 1) return Pair(1, 2);
      if (v == 2 || v == 3) return List(1, 4);
      break;
    case 11:  // hot dog
      if (v == 1) return Single(1);
      if (v == 2) return Pair(1, 2);
      break;
    case 20:  // burrito
      if (v == 1) return Pair(1, 2);
      if (v == 2) return List(1, 3);
      if (v == 3 || v == 4) return List(1, 5);
      break;
    case 21:  // taco (3 and 4 are handled apart)
      if (v == 1) return Single(1);
      if (v == 2) return Pair(1, 2);
      break;
    case 30:  // donut
      if (v == 1) return Single(1);
      if (v == 2) return Pair(1, 2);
      if (v == 3) return List(1, 3);
      if (v == 4) return List(1, 5);
      break;
    case 31:  // ice cream
      if (v == 1) return Single(1);
      if (v == 2) return Pair(1, 3);
      if (v == 3) return List(1, 4);
      if (v == 4) return List(1, 6);
      if (v == 5) return List(1, 8);
      break;
    case 41:  // soup of the sushi restaurant
      if (v == 1) return Single(1);
      if (v == 2) return Pair(1, 2);
      break;
    case 50:  // fish
      if (v == 0) return Single(1);
      if (v == 1) return Pair(1, 2);
      if (v == 2 || v == 3) return List(1, 4);
      break;
    case 51:  // shrimp
      if (v == 1) return Single(1);
      if (v == 2) return Pair(1, 2);
      if (v == 3) return List(1, 4);
      break;
    case 60:  // pizza
      if (v == 1) return Single(1);
      if (v == 2) return List(1, 3);
      if (v == 3) return List(1, 5);
      if (v == 4) return List(1, 8);
      if (v == 5) return List(1, 12);
      break;
    case 70:  // sandwich
      if (v == 1) return Single(1);
      if (v == 2) return List(1, 2);
      if (v == 3) return List(1, 4);
      if (v == 4) return List(1, 7);
      break;
  }
  // An unlisted value gets the default rule of type None, which makes HasRow false and Choose
  // return nullopt.
  return {};
}

int IdOfKind(int restaurant, int family, int kind) {
  // Indexed by kind, with entry 0 as padding. Kinds 1 to 3 give ids 1, 2 and 4, the plain donut
  // and the two with a single topping, so List(1, 3) never draws a double topping.
  static const int donut[] = {0, 1, 2, 4, 3, 5};
  // Kinds alternate between vanilla (ids 6 to 9) and strawberry (10 to 13). Pair(1, 3) therefore
  // gives 6 or 7, both vanilla, while List(1, 4) gives 6, 10, 7 or 11.
  static const int cream[] = {0, 6, 10, 7, 11, 8, 12, 9, 13};
  switch (restaurant * 10 + family) {
    case 11: return kind + 5;   // hot dog 6, 7
    case 21: return kind + 6;   // taco 7, 8
    case 30: return donut[kind];
    case 31: return cream[kind];
    case 41: return kind + 32;  // soup 33, 34
    case 51: return kind + 4;   // shrimp 5..8
  }
  // The other families use the kind itself as the id.
  return kind;
}

int DrawRule(int restaurant, int family, Rule rule, bool quotas) {
  switch (rule.type) {
    case RuleType::Single:
      return rule.from;
    case RuleType::Pair: {
      int r = Random::RangeInclusive(0, 1) == 0 ? rule.from : rule.to;
      if (!quotas) return r;
      // A full first kind yields the second without a look at its quota, so when both are full the
      // answer is rule.to.
      if (QuotaBook::Full(restaurant, family, rule.from)) return rule.to;
      if (QuotaBook::Full(restaurant, family, rule.to) || r == rule.from) return rule.from;
      return rule.to;
    }
    case RuleType::List: {
      // The loop below does not check the size, so a List row may not span more than kMaxKinds
      // kinds; the longest one above has 12.
      int kinds[QuotaBook::kMaxKinds];
      int n = 0;
      for (int k = rule.from; k <= rule.to; ++k) kinds[n++] = k;
      return DishChooser::DrawFromList(restaurant, family, kinds, n, quotas);
    }
    case RuleType::None:
      break;
  }
  return 0;
}

// b + 8 e of the sushi setter's draws.
int DrawSushi(int v) {
  static const int rollsOf3[] = {1, 3}, rollsOf5[] = {1, 3, 5, 7};
  // The upper bound is excluded, so n must be the length of the table passed in.
  auto pick = [](const int* xs, int n) { return xs[Random::RangeExclusive(0, n)]; };
  switch (v) {
    case 1: return 1;
    case 2: return Random::RangeInclusive(0, 1) ? 9 : 1;
    // The first part is 1 or 3 and the second adds 0 or 8, so the ids are 1, 3, 9 and 11.
    case 3: return pick(rollsOf3, 2) + 8 * Random::RangeInclusive(0, 1);
    case 4: return pick(rollsOf3, 2) + 8 * Random::RangeInclusive(0, 3);
    case 5: return pick(rollsOf5, 4) + 8 * Random::RangeInclusive(0, 3);
    // The full range: 1 to 8 plus 0, 8, 16 or 24 reaches each id from 1 to 32 with equal chance.
    case 6: return Random::RangeInclusive(1, 8) + 8 * Random::RangeInclusive(0, 3);
  }
  return 0;
}

std::string DonutSprite(int id) {
  // File names join the level of the donut with those of the toppings on it. Donut level 1 and
  // second topping level 3 make id 4 end in "donut-4/13".
  const std::string d = to_string(S::DonutUp), t1 = to_string(S::DonutTopping1Up),
                    t2 = to_string(S::DonutTopping2Up), t3 = to_string(S::DonutTopping3Up);
  switch (id) {
    case 1: return "Restaurant3/Donut/donut-1/" + d;
    case 2: return "Restaurant3/Donut/donut-2/" + d + t1;
    case 3: return "Restaurant3/Donut/donut-3/" + d + t1 + t3;
    case 4: return "Restaurant3/Donut/donut-4/" + d + t2;
    case 5: return "Restaurant3/Donut/donut-5/" + d + t2 + t3;
  }
  return "";
}

std::string CreamSprite(int id) {
  const std::string waffle = "Restaurant3/Cream/Waffle" + to_string(S::CreamUp);
  // Ids 6 to 9 are vanilla and 10 to 13 strawberry. The groups lie four apart, so one remainder
  // serves both: id 12 gives step 2 and a name ending in "ice-strawberry-3".
  bool straw = id >= 10;
  int step = (id - 6) % 4;  // 0: no topping
  std::string flavour = to_string(straw ? IndexUpgrade::indexStraw : IndexUpgrade::indexVanilla);
  std::string name = straw ? "/ice-strawberry-" : "/ice-vanilla-";
  if (step == 0) return waffle + "/icreamSource" + flavour + name + "1";
  return waffle + "/icream" + flavour + to_string(IndexUpgrade::indexTop1) + to_string(IndexUpgrade::indexTop2) + name +
         to_string(step + 1);
}

}  // namespace

// With quotas on, count may not exceed kMaxKinds, the size of the open list. If kinds 1 to 4 are
// given and 2 is full, then 1, 3 and 4 are left with a chance of one third each.
int DishChooser::DrawFromList(int restaurant, int family, const int* kinds, int count, bool quotas) {
  if (count <= 0) return 0;
  if (quotas) {
    int open[QuotaBook::kMaxKinds];
    int n = 0;
    for (int i = 0; i < count; ++i)
      if (!QuotaBook::Full(restaurant, family, kinds[i])) open[n++] = kinds[i];
    if (n > 0) return open[Random::RangeExclusive(0, n)];
  }
  return kinds[Random::RangeExclusive(0, count)];
}

// Repeats the branches of Choose in the same order, so a special case added or changed there must
// be changed here too.
bool DishChooser::HasRow(int restaurant, int family, int choice) {
  if (restaurant == 2 && family == 1 && (choice == 3 || choice == 4)) return true;
  if (restaurant == 4 && family == 0) return choice >= 1 && choice <= 6;
  return RuleOf(restaurant, family, choice).type != RuleType::None;
}

std::string DishChooser::SpriteOf(int restaurant, int family, int id) {
  switch (restaurant * 10 + family) {
    case 10: return "restaurant0/up" + to_string(S::BurgerUp) + "/burger" + to_string(id);
    case 11: return "restaurant0/up" + to_string(S::HotdogUp) + "/hd" + to_string(id);
    case 20: return "Restaurant2/Up1/burrito_" + to_string(id);
    // Taco ids 7 and 8 map to pictures 1 and 2. Like the burrito paths, these contain no upgrade
    // level.
    case 21: return "Restaurant2/Up1/taco_" + to_string(id - 6);
    case 30: return DonutSprite(id);
    case 31: return CreamSprite(id);
    case 41: return "Restaurant4/Up" + to_string(S::PanSoupUp) + (id == 33 ? "/soup-1" : "/soup-2");
    case 50:
      switch (id) {
        case 1: return "restaurant5/Up" + to_string(S::FishUp) + "/fish1";
        case 2: return "restaurant5/FishOrder/fish" + to_string(S::FishUp) + "-mazine" + to_string(S::MazineUp);
        case 3: return "restaurant5/FishOrder/lettuce-fish" + to_string(S::FishUp);
        case 4:
          return "restaurant5/FishOrder/lettuce-fish" + to_string(S::FishUp) + "-mazine" + to_string(S::MazineUp);
      }
      break;
    case 51:
      switch (id) {
        case 5: return "restaurant5/Up" + to_string(S::ShrimpUp) + "/shrimp1";
        case 6: return "restaurant5/ShrimpOrder/shrimp" + to_string(S::ShrimpUp) + "-salad";
        case 7: return "restaurant5/ShrimpOrder/shrimp" + to_string(S::ShrimpUp) + "-lemon" + to_string(S::LemondUp);
        case 8:
          return "restaurant5/ShrimpOrder/shrimp" + to_string(S::ShrimpUp) + "-salad-lemon" + to_string(S::LemondUp);
      }
      break;
  }
  return "";
}

namespace {
// The paths depend on these upgrade levels only.
using Levels = std::array<int, 16>;
// An upgrade level that SpriteOf starts to read must be added here and the array size raised;
// otherwise a change of that level would leave old paths in the table.
Levels CurrentLevels() {
  return {S::BurgerUp, S::HotdogUp, S::DonutUp, S::DonutTopping1Up, S::DonutTopping2Up, S::DonutTopping3Up,
          S::CreamUp, S::PanSoupUp, S::FishUp, S::MazineUp, S::ShrimpUp, S::LemondUp,
          IndexUpgrade::indexStraw, IndexUpgrade::indexVanilla, IndexUpgrade::indexTop1, IndexUpgrade::indexTop2};
}

// Must stay above the largest id that has a sprite path, which is 34 for soup; SpriteView answers
// with an empty view from this value on.
constexpr int kMostIds = 48;
struct SpriteTable {
  // No real restaurant has number 0, so the first lookup finds a mismatch and fills the table.
  int restaurant = 0;
  Levels levels{};
  std::array<std::array<std::string, kMostIds>, 2> paths;
};
SpriteTable& Table() {
  static SpriteTable t;
  return t;
}

}  // namespace

std::string_view DishChooser::SpriteView(int restaurant, int family, int id) {
  if (id < 0 || id >= kMostIds || family < 0 || family > 1) return {};
  SpriteTable& t = Table();
  // Compared on each lookup, so an upgrade bought after the level's start still shows the right
  // picture without a call to PrepareSprites.
  if (t.restaurant != restaurant || t.levels != CurrentLevels()) DishChooser::PrepareSprites(restaurant);
  return t.paths[size_t(family)][size_t(id)];
}

void DishChooser::PrepareSprites(int restaurant) {
  SpriteTable& t = Table();
  // Restaurant and levels are stored along with the paths; without them SpriteView would rebuild
  // the table on every lookup. The strings are overwritten in place, which ends the use of views
  // handed out earlier.
  t.restaurant = restaurant;
  t.levels = CurrentLevels();
  for (int family = 0; family < 2; ++family)
    for (int id = 0; id < kMostIds; ++id) t.paths[size_t(family)][size_t(id)] = SpriteOf(restaurant, family, id);
}

std::optional<DishPick> DishChooser::Choose(int restaurant, int family, int choice) {
  const bool quotas = QuotaBook::On(restaurant);
  DishPick pick;
  if (restaurant == 4 && family == 0) {
    // Quotas are never in use in the sushi restaurant; its draws stay uniform.
    if (choice < 1 || choice > 6) return std::nullopt;
    pick.id = DrawSushi(choice);
    pick.picture = DishPick::Picture::Sushi;
    return pick;
  }
  if (restaurant == 2 && family == 1 && (choice == 3 || choice == 4)) {
    // Below 33 the result is 7 and no random number is drawn; from 33 on, 7 and 8 are equally
    // likely. The branch returns before the quota step, so these tacos raise no counter.
    pick.id = (S::Num_Levels >= 33 && Random::RangeInclusive(0, 1) == 1) ? 8 : 7;
    pick.sprite = SpriteView(restaurant, family, pick.id);
    return pick;
  }
  Rule rule = RuleOf(restaurant, family, choice);
  if (rule.type == RuleType::None) return std::nullopt;
  int kind = DrawRule(restaurant, family, rule, quotas);
  // Set before the quota is raised, so the counter follows the kind that is really ordered.
  if (restaurant == 7 && choice == 2 && TutorialRes7::isTutorial) kind = 2;
  if (quotas) QuotaBook::Raise(restaurant, family, kind);
  pick.id = IdOfKind(restaurant, family, kind);
  // Choice 1 can draw 1 or 2; during this tutorial the id is 2 whatever was drawn.
  if (restaurant == 2 && family == 0 && choice == 1 && TutorialRes2::isTutorial) pick.id = 2;
  // Restaurants 6 and 7 have no sprite path, so the view stays empty and the picture value tells
  // the caller which sort of dish to build.
  if (restaurant == 6) {
    pick.picture = DishPick::Picture::Pizza;
  } else if (restaurant == 7) {
    pick.picture = DishPick::Picture::Subway;
  } else {
    pick.sprite = SpriteView(restaurant, family, pick.id);
  }
  return pick;
}

}  // namespace ze
