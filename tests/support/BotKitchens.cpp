#include "support/BotKitchens.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/kitchen/DragButton.h"
#include "game/kitchen/DragButton1.h"
#include "game/kitchen/DragButton2.h"
#include "game/kitchen/DragButton4.h"
#include "game/kitchen/DragButton5.h"
#include "game/kitchen/DragButton6.h"
#include "game/kitchen/DragButton7.h"
#include "game/kitchen/ItemFood.h"
#include "game/kitchen/PizzaCook.h"
#include "game/kitchen/PizzaOrder.h"
#include "game/kitchen/SushiMachines.h"
#include "game/kitchen/KitchenSlots.h"
#include "game/kitchen/KitchenStation.h"
#include "game/play/GameManage.h"
#include "game/play/OrderCatalog.h"
#include "game/play/ServingSlot.h"
#include "game/play/ImageSW.h"
#include "game/play/TablePizza.h"

namespace ze {
namespace botkit {

bool Visible(GameObject* g) { return g && g->activeInHierarchy(); }

GameObject* Named(GameObject* g, const std::string& name) {
  if (!Visible(g)) return nullptr;
  if (g->name() == name) return g;
  for (Transform* c : g->transform()->children())
    if (GameObject* f = Named(c->gameObject(), name)) return f;
  return nullptr;
}

KitchenStation* StationAt(GameManage& gm, SlotLine pan, int i) {
  GameObject* g = kitchen::SlotObject(gm, pan, i);
  return Visible(g) ? g->GetComponent<KitchenStation>() : nullptr;
}

void TakeAway(std::vector<int>& list, std::vector<int> have) {
  for (int d : have)
    if (auto it = std::find(list.begin(), list.end(), d); it != list.end()) list.erase(it);
}

}  // namespace botkit

namespace {
using S = GameSetting;
namespace k = kitchen;
using namespace botkit;

GameObject* Child(GameObject* root, const std::string& path) {
  Transform* t = root ? root->transform()->Find(path) : nullptr;
  return t && Visible(t->gameObject()) ? t->gameObject() : nullptr;
}

using Know = PlayerBot::Knowledge;

int FirstAt(GameManage& gm, SlotLine line, int state) { return k::FirstSlot(gm, line, {state}); }

GameObject* StationNamed(const Know::Plan& p, const std::string& name) {
  auto it = p.byName.find(name);
  return it == p.byName.end() ? nullptr : it->second->gameObject();
}

// Sushi: plates from the stack, garnish on the plate before the roll lands on it, the mat's
// ingredients in the order the mat's own states allow, rice from the cooker's portions;
// soup from the machine's bowls, onion on a bowl.
GameObject* SushiPlan(const Know::Plan& p) {
  GameManage& gm = p.gm;
  using D = DragButton4;
  auto tap = [&](const char* name) { return StationNamed(p, name); };
  const int bowls = MachineLevel(S::PanSoupUp);
  for (int want : p.missing) {
    if (want == 34)
      if (k::FirstSlot(gm, SlotLine::Tray, {1}) >= 0 && k::FirstSlot(gm, SlotLine::Tray, {1}) < bowls)
        if (GameObject* g = tap("Onion")) return g;
    if (want == 33 || want == 34) {
      const int empty = k::FirstSlot(gm, SlotLine::Tray, {0});
      if (empty >= 0 && empty < bowls && k::Read(gm, SlotLine::Machine, 0) == std::optional<int>(0))
        if (GameObject* g = tap("SoupMachine")) return g;
    }
  }
  ItemFood* mat = ItemFood::intance.get();
  if (!mat || !Visible(mat->gameObject())) return nullptr;
  // The plate the next roll goes onto and its garnish (bit 1 wasabi, bit 2 ginger).
  const int plate = k::FirstSlot(gm, SlotLine::DishA, {1, 6, 7, 8});
  const int garnish = plate < 0 ? 0 : std::vector<int>{0, 0, 0, 0, 0, 0, 1, 2, 3}[size_t(*k::Read(gm, SlotLine::DishA, plate))];
  constexpr int kBits[] = {ItemFood::Rice, ItemFood::Seaweed, ItemFood::Tuna, ItemFood::Salmon, ItemFood::Avocado};
  // The ingredients that can go on first on the way from the mat's state to `target`, as
  // bits (0 with `there` set: the mat holds it; 0 alone: no way).
  auto firstBits = [&](int target, bool& there) {
    there = mat->state == target;
    std::deque<std::pair<int, int>> open{{mat->state, 0}};
    std::map<int, int> firsts{{mat->state, 0}};  // state -> first ingredients leading to it
    int out = 0;
    while (!open.empty()) {
      auto [st, first] = open.front();
      open.pop_front();
      if (st == target) out |= first;
      for (int b : kBits)
        if (int n = ItemFood::AddIngredient(st, b); n >= 0) {
          const int f = first ? first : b;
          auto [it, fresh] = firsts.insert({n, 0});
          if ((it->second | f) == it->second && !fresh) continue;
          it->second |= f;
          open.push_back({n, f});
        }
    }
    return out;
  };
  auto ricePortion = [&]() -> GameObject* {
    for (Transform* c : Child(p.root, "Rice") ? Child(p.root, "Rice")->transform()->children() : TransformList{})
      if (Visible(c->gameObject()) && c->gameObject()->GetComponent<D>()) return c->gameObject();
    return nullptr;
  };
  // The cooker is the slow step: it cooks again as soon as fewer portions wait than the
  // sushi still wanted need.
  {
    int need = 0, ready = 0;
    for (int want : p.missing) need += want >= 1 && want <= 32;
    if (need > 0 && (mat->state == 2 || ItemFood::AddIngredient(mat->state, ItemFood::Rice) < 0)) --need;
    for (Transform* c : Child(p.root, "Rice") ? Child(p.root, "Rice")->transform()->children() : TransformList{})
      ready += Visible(c->gameObject()) && c->gameObject()->GetComponent<D>();
    if (need > ready && k::Read(gm, SlotLine::RoundPan, 0) == std::optional<int>(0))
      if (GameObject* g = tap("RiceCooker")) return g;
  }
  // A garnished plate whose customer is no longer among the first is finished for whoever
  // its garnish suits, as the plate takes no other sushi.
  auto suits = [&](int want) { return want >= 1 && want <= 32 && !(garnish & ~((want - 1) / 8)); };
  const std::vector<int>& wants =
      plate >= 0 && garnish && std::none_of(p.missing.begin(), p.missing.end(), suits) ? p.missingAll : p.missing;
  for (int want : wants) {
    if (want < 1 || want > 32) continue;
    const int sushi = (want - 1) % 8 + 1, extras = (want - 1) / 8;
    bool there = false;
    const int bits = firstBits(sushi + 3, there);
    if ((!bits && !there) || (plate >= 0 && (garnish & ~extras))) continue;
    if (plate < 0) {
      if (k::FirstSlot(gm, SlotLine::DishA, {0}) >= 0)
        if (GameObject* g = tap("PlateStack")) return g;
    } else if (garnish != extras) {
      // Garnish lands on the first plate that takes it; only when that is this plate.
      const bool wasabi = (extras & 1) && !(garnish & 1);
      if (k::FirstSlot(gm, SlotLine::DishA, wasabi ? std::initializer_list<int>{2, 4, 1, 7}
                                                     : std::initializer_list<int>{2, 3, 1, 6}) == plate)
        if (GameObject* g = tap(wasabi ? "Wasabi" : "Ginger")) return g;
    }
    if (mat->Rolling()) return nullptr;
    if (there) {
      if (mat->isDone && (plate < 0 || garnish != extras)) return nullptr;
      // A second press within the double-tap time would throw the mat away.
      return p.sinceTap("Mat") > ItemFood::kDoubleTap + 0.05f ? tap("Mat") : nullptr;
    }
    // Rice takes the cooker's time: the cooker starts first, and the other ingredients go
    // on while it cooks.
    GameObject* rice = (bits & ItemFood::Rice) ? ricePortion() : nullptr;
    if (rice) return rice;
    if ((bits & ItemFood::Rice) && k::Read(gm, SlotLine::RoundPan, 0) == std::optional<int>(0))
      if (GameObject* g = tap("RiceCooker")) return g;
    for (int b : kBits)
      if (b != ItemFood::Rice && (bits & b))
        if (GameObject* g = tap(b == ItemFood::Seaweed ? "Seaweed" : b == ItemFood::Tuna ? "Tuna" : b == ItemFood::Salmon ? "Salmon" : "Avocado"))
          return g;
    return nullptr;
  }
  // What lies on the mat makes nothing anyone waits for: a whole sushi is still plated,
  // anything else is thrown away by a double tap.
  if (mat->state != 0 && !mat->Rolling() && !wants.empty()) {
    if (ItemFood::SushiOf(mat->state)) {
      if (mat->isDone && plate < 0) return nullptr;
      return p.sinceTap("Mat") > ItemFood::kDoubleTap + 0.05f ? tap("Mat") : nullptr;
    }
    if (!k::BinLoses(S::isFinish) && !mat->isDone) {
      *p.twice = true;
      return tap("Mat");
    }
  }
  return nullptr;
}

// Pizza: dough, the toppings of the most urgent pizza not already baking, the table into a
// free oven; a baked pizza nobody waits for moves onto a holding dish before it burns.
GameObject* PizzaPlan(const Know::Plan& p) {
  GameManage& gm = p.gm;
  auto tap = [&](const char* name) { return StationNamed(p, name); };
  std::vector<int> missing = p.missing;
  std::vector<int> baking;
  int freeOven = -1;
  for (int i = 0; i < k::SlotCount(gm, SlotLine::SquarePan); ++i) {
    const std::optional<int> st = k::Read(gm, SlotLine::SquarePan, i);
    if (!st || !Visible(k::SlotObject(gm, SlotLine::SquarePan, i))) continue;
    if (*st == 0) {
      if (freeOven < 0) freeOven = i;
      continue;
    }
    KitchenStation* oven = StationAt(gm, SlotLine::SquarePan, i);
    Image* pic = k::SlotPicture(gm, SlotLine::SquarePan, i);
    PizzaCook* cook = pic ? pic->gameObject()->GetComponent<PizzaCook>() : nullptr;
    if (oven && oven->SucsageComplete) {
      if (k::FirstSlot(gm, SlotLine::DishB, {0}) >= 0) return oven->gameObject();
      continue;
    }
    if (cook && oven && !oven->burn) baking.push_back(PizzaRecipe(cook->ShownToppings()));
  }
  TakeAway(missing, baking);
  std::erase_if(missing, [](int d) { return PizzaToppings(d) == 0; });
  TablePizza* table = nullptr;
  for (TablePizza* t : p.root->GetComponentsInChildren<TablePizza>())
    if (Visible(t->gameObject())) table = t;
  if (!table) return nullptr;
  const std::optional<int> state = k::Read(gm, SlotLine::DishA, 0);
  if (!state) return nullptr;
  if (*state == 0) return !missing.empty() && freeOven >= 0 ? tap("DoughBox") : nullptr;
  auto shown = [](const Ref<GameObject>& g) { return g && g->activeSelf(); };
  const int on = (shown(table->Sauce) ? kPizzaSauce : 0) | (shown(table->Mozarella) ? kPizzaMozarella : 0) |
                 (shown(table->Peppers) ? kPizzaPeppers : 0) | (shown(table->Mushrooms) ? kPizzaMushrooms : 0) |
                 (shown(table->Pepperoni) ? kPizzaPepperoni : 0);
  int target = -1;
  for (int d : missing)
    if ((PizzaToppings(d) & on) == on) {
      target = d;
      break;
    }
  // Nobody waits for a pizza these toppings lead to: the nearest recipe is finished all the same.
  for (int d = 1; d <= 12 && target < 0; ++d)
    if ((PizzaToppings(d) & on) == on) target = d;
  if (target < 0) return nullptr;
  const int want = PizzaToppings(target);
  if (want == on) {
    // Loading waits out the double-tap time; a second tap in it would throw the pizza away.
    if (freeOven >= 0 && p.sinceTap("PizzaTable") > DragButton6::kDoubleTap + 0.2f) return tap("PizzaTable");
    return nullptr;
  }
  const std::pair<int, const char*> toppings[] = {{kPizzaSauce, "Sauce"},           {kPizzaMozarella, "Mozarella"},
                                                  {kPizzaPeppers, "Peppers"},       {kPizzaMushrooms, "Mushrooms"},
                                                  {kPizzaPepperoni, "Pepperoni"}};
  for (auto [bit, name] : toppings)
    if ((want & bit) && !(on & bit))
      if (GameObject* g = tap(name)) return g;
  return nullptr;
}

// Sandwiches: a bun into the bread oven, the baked bun onto a free board, meat, then the
// fillings the most urgent sandwich lacks; donuts from the fryer onto the donut dishes.
GameObject* SandwichPlan(const Know::Plan& p) {
  GameManage& gm = p.gm;
  auto tap = [&](const char* name) { return StationNamed(p, name); };
  std::vector<int> sandwiches;
  int donuts = 0;
  for (int d : p.missing) {
    if (d == 8) ++donuts;
    if (d >= 1 && d <= 7) sandwiches.push_back(d);
  }
  const DragButton7* boards = nullptr;
  for (auto& [name, st] : p.byName)
    if (auto* d = dynamic_cast<DragButton7*>(st); d && !d->sw.empty()) boards = d;
  const int n = boards ? std::min(k::SlotCount(gm, SlotLine::DishA), int(boards->sw.size())) : 0;
  auto board = [&](int i) { return k::Read(gm, SlotLine::DishA, i).value_or(-1); };
  auto fillingsOf = [&](int i) {
    ImageSW* s = boards->sw[size_t(i)].get();
    auto on = [](const Ref<GameObject>& g) { return g && g->activeSelf(); };
    return (on(s->salad) ? kSandwichSalad : 0) | (on(s->cheese) ? kSandwichCheese : 0) |
           (on(s->tomato) ? kSandwichTomato : 0);
  };
  auto count = [&](SlotLine line, auto pred) {
    int c = 0;
    for (int i = 0; i < k::SlotCount(gm, line); ++i) c += pred(k::Read(gm, line, i).value_or(-1));
    return c;
  };
  // Each sandwich claims the first meat board it can still become, else a bread board,
  // else it waits for a bun.
  std::vector<bool> used(size_t(n), false);
  int bare = count(SlotLine::DishA, [](int s) { return s == 1; }), unmet = 0;
  constexpr std::pair<int, const char*> kLayers[] = {
      {kSandwichSalad, "Salad"}, {kSandwichCheese, "Cheese"}, {kSandwichTomato, "Tomato"}};
  for (int want : sandwiches) {
    const int f = SandwichFillings(want);
    int mine = -1;
    for (int i = 0; i < n && mine < 0; ++i)
      if (!used[size_t(i)] && board(i) == 2 && (fillingsOf(i) & f) == fillingsOf(i)) mine = i;
    if (mine >= 0) {
      used[size_t(mine)] = true;
      const int has = fillingsOf(mine);
      // A filling goes onto the first meat board that lacks it: only when that is this one.
      for (auto [bit, name] : kLayers) {
        if (!(f & bit) || (has & bit)) continue;
        int first = -1;
        for (int j = 0; j < n && first < 0; ++j)
          if (board(j) == 2 && !(fillingsOf(j) & bit)) first = j;
        if (first == mine)
          if (GameObject* g = tap(name)) return g;
      }
      continue;
    }
    if (bare > 0) {
      --bare;
      if (GameObject* g = tap("Meat")) return g;
      continue;
    }
    ++unmet;
  }
  // Baked buns and donuts come off onto a free board or dish before they burn.
  for (SlotLine pan : {SlotLine::RoundPan, SlotLine::SquarePan})
    if (k::FirstSlot(gm, pan == SlotLine::RoundPan ? SlotLine::DishA : SlotLine::DishB, {0}) >= 0)
      for (int i = 0; i < k::SlotCount(gm, pan); ++i)
        if (KitchenStation* st = StationAt(gm, pan, i); st && (st->MeatCompletel || st->SucsageComplete))
          return st->gameObject();
  const int baking = count(SlotLine::RoundPan, [](int s) { return s > 0; });
  if (unmet > baking && k::FirstSlot(gm, SlotLine::RoundPan, {0}) >= 0)
    if (GameObject* g = tap("BunBox")) return g;
  const int frying = count(SlotLine::SquarePan, [](int s) { return s > 0; });
  if (donuts > frying && k::FirstSlot(gm, SlotLine::SquarePan, {0}) >= 0)
    if (GameObject* g = tap("DonutBox")) return g;
  return nullptr;
}

}  // namespace

const std::vector<Know>& botkit::Library() {
  static const std::vector<Know> all = [] {
    std::vector<Know> v;
    auto make = [](int r, const char* root, const StationTable& (*table)()) {
      Know k;
      k.restaurant = r, k.root = root, k.table = table;
      return k;
    };
    v.push_back(make(1, "Canvas/Kitchen/Restaurant1", &DragButton::Table));
    v.back().sides = {{9, DragButton::Potato}};
    Know burrito = make(2, "Canvas/Kitchen/Restaurant2", &DragButton1::Table);
    burrito.named = {
        {"DishStack", SlotLine::DishA, 0, 1, [](GameManage& gm) { return FirstAt(gm, SlotLine::DishA, 0); }},
        // The stack fills the burrito line first and the taco line once it is full, so for
        // a taco plate each tap is a step: the burrito line's free places fill on the way.
        {"DishStack", SlotLine::DishB, 0, 1,
         [](GameManage& gm) { return S::FoodID2 >= 1 ? FirstAt(gm, SlotLine::DishB, 0) : -1; }},
    };
    burrito.panStage = [](GameManage& gm, GameObject*) -> std::string {
      for (int i = 0; i < k::SlotCount(gm, SlotLine::RoundPan); ++i)
        // A grilled tortilla without cheese yet (the grill's first stage).
        if (KitchenStation* g = StationAt(gm, SlotLine::RoundPan, i);
            g && g->BurritoComplete && !g->CheeseComplete && k::Read(gm, SlotLine::RoundPan, i) == std::optional<int>(1))
          return "Cheese";
      return "";
    };
    burrito.sides = {{13, DragButton1::MachineNacho}};
    // A burrito or taco on its way to the most impatient customer's filling is not handed to
    // someone who asked for fewer fillings (the oldest customer would wait on).
    burrito.toppedFrom = {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {3, 5}, {4, 5},
                          {7, 8}, {7, 9}, {7, 10}, {7, 11}, {8, 9}, {8, 10}, {8, 11}, {9, 10}, {9, 11}, {10, 11}};
    v.push_back(std::move(burrito));
    Know donut = make(3, "Canvas/Kitchen/Restaurant3", &DragButton2::Table);
    // Cones: a portion waiting by the cooker goes onto the tray; else the cooker bakes a
    // batch and its tap sets the portions out.
    donut.startLine = [](GameManage& gm, GameObject* root) -> GameObject* {
      if (FirstAt(gm, SlotLine::DishB, 0) < 0) return nullptr;
      for (int i = 0; i < 3; ++i)
        if (GameObject* p = k::SlotObject(gm, SlotLine::Tray, i); Visible(p)) return p;
      GameObject* cooker = Child(root, "ConeCooker");
      KitchenStation* st = cooker ? cooker->GetComponent<KitchenStation>() : nullptr;
      if (!st) return nullptr;
      const int batch = k::Read(gm, SlotLine::SquarePan, 0).value_or(0);
      if (batch == 0 || st->SucsageComplete) return cooker;
      return nullptr;
    };
    v.push_back(std::move(donut));
    Know sushi = make(4, "Canvas/Kitchen/Restaurant4", &DragButton4::Table);
    sushi.plan = &SushiPlan;
    sushi.toppedFrom = {{33, 34}};
    v.push_back(std::move(sushi));
    Know seafood = make(5, "Canvas/Kitchen/Restaurant5", &DragButton5::Table);
    // Salad goes onto the first shrimp plate that takes it, with lemon or without.
    auto saladOn = [](int state) {
      return [state](GameManage& gm) {
        const int i = k::FirstSlot(gm, SlotLine::DishB, {3, 5});
        return i >= 0 && k::Read(gm, SlotLine::DishB, i) == std::optional<int>(state) ? i : -1;
      };
    };
    seafood.named = {{"Salad", SlotLine::DishB, 3, 4, saladOn(3), 6}, {"Salad", SlotLine::DishB, 5, 6, saladOn(5), 8}};
    seafood.sides = {{10, DragButton5::Soup}};
    v.push_back(std::move(seafood));
    Know pizza = make(6, "Canvas/Kitchen/Restaurant6", &DragButton6::Table);
    pizza.plan = &PizzaPlan;
    pizza.sides = {{14, DragButton6::Chicken}};
    v.push_back(std::move(pizza));
    Know sandwich = make(7, "Canvas/Kitchen/Restaurant7", &DragButton7::Table);
    sandwich.plan = &SandwichPlan;
    sandwich.sides = {{10, DragButton7::Soup}};
    v.push_back(std::move(sandwich));
    return v;
  }();
  return all;
}

}  // namespace ze
