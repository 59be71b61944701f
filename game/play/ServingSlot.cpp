/*
 * Serves a tapped dish to a customer, throws it away, or passes the tap on to a full glass, with
 * the seven restaurants' differences held as ServeTable data. Serve prices the dish, picks the
 * customer and builds the flight, then runs CleanUp for the slot's picture and KindStep for
 * payment and plate state; with no taker it goes to ThrowAway. They share idFood, where 0 means
 * empty: CleanUp and KindStep may zero it, so price, order match and flight are settled first.
 * priceFood carries the current price to PayFood and the reward methods.
 */
#include "game/play/ServingSlot.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/economy/AchievementControl.h"
#include "game/flow/GameLost.h"
#include "game/flow/TutorialController.h"
#include "game/flow/TutorialRes2.h"
#include "game/flow/TutorialRes3.h"
#include "game/flow/TutorialRes4.h"
#include "game/kitchen/DragButton4.h"
#include "game/flow/TutorialRes6.h"
#include "game/flow/TutorialRes7.h"
#include "game/flow/TutorialRestaurant1.h"
#include "game/kitchen/DragButton6.h"
#include "game/kitchen/FoodManager7.h"
#include "game/kitchen/Fried.h"
#include "game/kitchen/PizzaCook.h"
#include "game/kitchen/PizzaOrder.h"
#include "game/kitchen/CookingClock.h"
#include "game/play/ComboController.h"
#include "game/play/DishFlight.h"
#include "game/play/ImageSW.h"
#include "game/play/SubwayOrder.h"
#include "game/play/SushiOrder.h"
#include "game/play/TablePizza.h"
#include "game/play/GameManage.h"
#include "game/play/LevelRules.h"
#include "game/play/PlayNeighbours.h"
#include "game/play/PlayerController.h"
#include "game/play/PriceController.h"
#include "game/play/TopBar.h"
#include "game/ui/SoundManager.h"

namespace ze {

using S = GameSetting;

// What one restaurant's serving slots differ in.
struct ServeTable {
  // Which of GameManage's two plate-state tables SetPlate frees; NoPlate leaves both alone.
  enum Plate { NoPlate, BuggerPlate, HotdogPlate };
  enum Step { Child, Glass, Tray };
  // What a throw marks on a goal that forbids the bin: ErrorPlay sets errorPlay, ErrorEndless sets
  // that and erroEndless, NoMark neither. The loss itself is called in all three cases, given a
  // top bar.
  enum Loss { NoMark, ErrorPlay, ErrorEndless };
  // What KindStep does after a serve, indexed by _listFoodOrder. Without pays the whole step is
  // skipped; without clear it leaves idFood, so the slot can serve the same dish again;
  // achievement 0 counts nothing.
  struct KindStep {
    bool pays = true;
    Plate plate = NoPlate;
    bool clear = true;
    int achievement = 0;
  };
  struct CleanStep {
    Step step;
    const char* child = nullptr;
  };
  struct ThrowRule {
    const char* child;  // nullptr: the rule matches by kind
    int kind;
    Plate plate;
    Loss loss;
  };
  int restaurant;
  int drinkKind;
  // A pointer, so that each tap reads the machine's current level.
  int* forwardLevel;  // drink machine level for the empty-glass forward; nullptr: none
  const char* flightFolder;
  int layeredUpTo;    // ids up to this fly as the layered template
  const char* layeredTemplate;
  bool* tutorial;
  int tutorialDepth;
  // This id's flight starts at the slot's own place instead of the tap point. 0 matches no dish,
  // since Serve leaves early on an empty slot.
  int flightFromSlotId;
  std::vector<CleanStep> cleanup;
  // Dishes that clear as a tray, hiding the whole slot; 0 in the second place means there is no
  // second one.
  int trayIds[2];
  bool trayKeepsFlight;
  std::vector<KindStep> kinds;
  std::vector<ThrowRule> throws;
  bool throwsBlockedInTutorial;
  bool paysEndless;          // PayFood pays goal 0 like goal 1
  bool endlessOrderReward;   // RewardOrderDone pays the endless order reward
};

namespace {
using T = ServeTable;
T::KindStep K(bool pays, T::Plate p, bool clear, int ach) { return {pays, p, clear, ach}; }
}  // namespace

// The entries are positional and follow ServeTable's field order, so a field added or moved there
// shifts the values in all seven tables.
const ServeTable kServeBurger{1, 2, &S::CokeUp, "OrderEffect/Food", 0, nullptr, &TutorialController::isTutorial, 2, 9,
    {{T::Child, "Burger"}, {T::Child, "Hotdog"}, {T::Glass}, {T::Tray}}, {9, 0}, false,
    {K(true, T::BuggerPlate, true, 14), K(true, T::HotdogPlate, true, 0), K(true, T::NoPlate, true, 15),
     K(true, T::NoPlate, true, 0)},
    {{"Burger", 0, T::BuggerPlate, T::NoMark}, {"Hotdog", 0, T::HotdogPlate, T::NoMark}}, false, false, true};
// Kind 2 is paid but not cleared, so its slot goes on serving unless CleanUp empties it as tray
// 13.
const ServeTable kServeMexican{2, 2, nullptr, "OrderEffect2/Food", 0, nullptr, &TutorialRes2::isTutorial, 3, 13,
    {{T::Child, "Burrito"}, {T::Child, "Taco"}, {T::Tray}}, {13, 0}, false,
    {K(true, T::BuggerPlate, true, 17), K(true, T::HotdogPlate, true, 17), K(true, T::NoPlate, false, 18),
     K(true, T::NoPlate, true, 0)},
    {{"Burrito", 0, T::BuggerPlate, T::NoMark}, {"Taco", 0, T::HotdogPlate, T::NoMark}}, true, true, false};
const ServeTable kServeDonut{3, 2, &S::CoffeMachineUp, "OrderEffect3/Food", 0, nullptr, &TutorialRes3::isTutorial, 3, 9,
    {{T::Child, "Donut"}, {T::Child, "Cream"}, {T::Glass}, {T::Tray}}, {17, 0}, true,
    {K(true, T::BuggerPlate, true, 20), K(true, T::HotdogPlate, true, 0), K(true, T::NoPlate, true, 21),
     K(true, T::NoPlate, true, 0)},
    {{"Donut", 0, T::BuggerPlate, T::ErrorPlay}, {"Cream", 0, T::HotdogPlate, T::NoMark}}, false, false, false};
// The throw rules name no child and so match by kind.
const ServeTable kServeSushi{4, 2, nullptr, "OrderEffect4/Food", 32, "OrderEffect4/SushiEffect", &TutorialRes4::isTutorial,
    3, 0, {{T::Child, "Sushi"}, {T::Glass}, {T::Tray}}, {33, 34}, false,
    {K(true, T::BuggerPlate, true, 23), K(true, T::NoPlate, true, 0), K(true, T::NoPlate, true, 24)},
    {{nullptr, 0, T::BuggerPlate, T::ErrorPlay}, {nullptr, 1, T::NoPlate, T::ErrorPlay}}, true, false, false};
const ServeTable kServeSeafood{5, 2, &S::CokeMachineUp, "ordereffect5/Food", 0, nullptr,
    &TutorialRestaurant1::isTutorial, 2, 10,
    {{T::Child, "Fish"}, {T::Child, "Shrimp"}, {T::Glass}, {T::Tray}}, {10, 0}, false,
    {K(true, T::BuggerPlate, true, 26), K(true, T::HotdogPlate, true, 0), K(true, T::NoPlate, true, 27),
     K(true, T::NoPlate, true, 0)},
    {{"Fish", 0, T::BuggerPlate, T::ErrorEndless}, {"Shrimp", 0, T::HotdogPlate, T::NoMark}}, false, false, true};
// Kinds 0 and 4 do not pay: a serve from them still runs CleanUp and the order rewards, but
// KindStep adds no coins or achievement and does not empty the slot.
const ServeTable kServePizza{6, 2, &S::MSodaPizzaUp, "OrderEffect6/Food", 12, "OrderEffect6/PizzaEffect",
    &TutorialRes6::isTutorial, 3, 13, {{T::Glass}, {T::Tray}, {T::Child, "Pizza"}}, {14, 0}, false,
    {K(false, T::NoPlate, false, 0), K(true, T::HotdogPlate, true, 29), K(true, T::NoPlate, true, 30),
     K(true, T::NoPlate, true, 0), K(false, T::NoPlate, false, 0)},
    {{"Pizza", 0, T::HotdogPlate, T::NoMark}}, false, false, true};
// CleanUp frees the plates in its restaurant 7 branches, so the kinds carry NoPlate.
const ServeTable kServeSubway{7, 0, &S::MachineSoda7Up, "OrderEffect7/Food", 7, "OrderEffect7/SubwayDish",
    &TutorialRes7::isTutorial, 3, 9, {{T::Child, "Subway"}, {T::Child, "Donut"}, {T::Glass}, {T::Tray}}, {10, 0},
    false,
    {K(true, T::NoPlate, true, 33), K(true, T::NoPlate, true, 0), K(true, T::NoPlate, true, 0),
     K(true, T::NoPlate, true, 32)},
    {{"Subway", 0, T::BuggerPlate, T::ErrorEndless}, {"Donut", 0, T::HotdogPlate, T::NoMark}}, false, false, true};

namespace {

ServingSlot* GlassOf(const Ref<GameObject>& clock) {
  return clock ? clock->GetComponentInParent<ServingSlot>(true) : nullptr;
}
// A missing child and a hidden one both give nullptr, so callers treat either as nothing on the
// slot.
GameObject* ActiveChild(GameObject* g, const char* name) {
  GameObject* c = g->FindChild(name);
  return c && c->activeSelf() ? c : nullptr;
}
void Hide(const Ref<GameObject>& g) {
  if (g) g->SetActive(false);
}
// Frees a plate by writing 0 under its name, for example Bugger2 for index 2 of the first table.
// The spelling is part of the key.
void SetPlate(GameManage* gm, T::Plate plate, int index) {
  if (!gm || plate == T::NoPlate) return;
  auto& table = plate == T::BuggerPlate ? gm->SetState_ListDish_Bugger : gm->SetState_ListDish_Hotdog;
  table[(plate == T::BuggerPlate ? "Bugger" : "Hotdog") + std::to_string(index)] = 0;
}
// Empties only the idFood of the row's first slot; its picture and plate state are left to the
// caller.
void ClearFirstPlate(GameManage* gm, bool hotdogRow) {
  if (!gm) return;
  auto& row = hotdogRow ? gm->ListDish_Hotdog : gm->ListDish_Bugger;
  if (!row.empty() && row[0])
    if (auto* s = row[0]->GetComponent<ServingSlot>()) s->idFood = 0;
}
SoundManager* Sounds() { return SoundManager::instance(); }

}  // namespace

void ServingSlot::Awake() {
  _listObjet.clear();
  _listObjet.reserve(4);
  // Restaurant 3's plate pictures follow the upgrade level of their dish row; the object named
  // hand keeps its own picture.
  if (table_.restaurant == 3 && (_listFoodOrder == 0 || _listFoodOrder == 1) && gameObject()->name() != "hand")
    if (auto* img = gameObject()->GetComponent<Image>())
      img->sprite.Set(_listFoodOrder == 0 ? PathText::Of("Restaurant3/Up", S::Dish_Bugger_Num, "/dish-donut")
                                          : PathText::Of("Restaurant3/Up", S::Dish_Hotdog_Num, "/dish-cream"));
  if (table_.restaurant == 4 && dish) {
    auto set = [](const Ref<GameObject>& g, const PathText& p) {
      if (g)
        if (auto* img = g->GetComponent<Image>()) img->sprite.Set(p);
    };
    set(dish, DragButton4::PlatePicture("dish-sushi"));
    set(wasabi, PathText::Of("Restaurant4/Up", S::WasabiUp, "/wasabi"));
    set(ginger, PathText::Of("Restaurant4/Up", S::GingerUp, "/ginger"));
  }
}

void ServingSlot::Update() { timeTap += Time::deltaTime; }

// Layered dishes share one template, so it is prepared once for all of them, and ids above
// layeredUpTo get their own. Restaurant 4 thus prepares SushiEffect and then Food33 to Food35.
void ServingSlot::PrepareFlights(int count) const {
  if (table_.layeredTemplate) GameObject::Prepare(Resources::LoadTemplate(table_.layeredTemplate), count);
  for (int id = table_.layeredUpTo + 1; id <= kMostDishIds; ++id) {
    const Template* tpl = Resources::LoadTemplate(table_.flightFolder + std::to_string(id));
    GameObject::Prepare(tpl, count);
    GameManage::PreloadClipsOf(tpl);
  }
  // Holders come back as flights land: enough for the dishes a quick player has in the
  // air at once.
  DishFlight::PrepareHolders(16);
}

unsigned ServingSlot::PointerHandlers() const {
  // An oven's press is its station's: it serves through this slot or moves the pizza on.
  if (table_.restaurant == 6 && gameObject()->GetComponent<DragButton6>()) return 0;
  return table_.restaurant == 6 ? kPointerDown : kPointerClick;
}
void ServingSlot::OnPointerClick(const PointerEvent& e) { Serve(e.position); }
void ServingSlot::OnPointerDown(const PointerEvent& e) { Serve(e.position); }
void ServingSlot::ClickButton() { Serve(Input::PointerPosition()); }
int ServingSlot::restaurant() const { return table_.restaurant; }

GameManage* ServingSlot::GetGameManage() {
  return GameManage::Find(gameManage_);
}

// Finds a full glass on behalf of an empty drink slot. Level 2 tests the first two clocks of
// ClockCokeUp1, level 3 the first three of ClockCokeUp2; at other levels, or in a restaurant
// without forwardLevel, nothing is forwarded.
bool ServingSlot::ForwardDrink(Vector2 world) {
  GameManage* gm = GetGameManage();
  if (!gm || !table_.forwardLevel) return false;
  const int level = *table_.forwardLevel;
  auto full = [](ServingSlot* s) { return s && s->idFood != 0; };
  std::vector<Ref<GameObject>>* clocks = level == 2 ? &gm->ClockCokeUp1 : level == 3 ? &gm->ClockCokeUp2 : nullptr;
  if (!clocks) return false;
  // The tap goes to the first full glass it tested, and that glass is the one served.
  for (size_t i = 0; i < clocks->size() && i < size_t(level); ++i)
    if (ServingSlot* glass = GlassOf((*clocks)[i]); full(glass) && glass != this) {
      glass->Serve(world, true);
      return true;
    }
  return false;
}

namespace {
// The customers a serve looks at, in a list kept from the start (no heap in a serve).
std::vector<GameObject*> seated = [] {
  std::vector<GameObject*> v;
  // A starting capacity, not a limit. All slots share this list, so its contents mean something
  // only within the Serve call that filled it.
  v.reserve(64);
  return v;
}();
}  // namespace

void ServingSlot::Serve(Vector2 world, bool forwarded) {
  if (idFood == 0) {
    if (_listFoodOrder == table_.drinkKind && !forwarded) ForwardDrink(world);
    return;
  }
  const int m = GameData::doubleCoinActive ? 2 : 1;
  if (SoundManager* s = Sounds()) s->Sound_TapFood();
  // An id without a price row is worth nothing (never the previous dish's price).
  priceFood = PriceController::PriceOrZero(table_.restaurant, idFood);
  if (idFood == LevelRules::DrinkId(table_.restaurant))
    if (SoundManager* s = Sounds()) s->SoundDrinkClick();
  priceFood *= m;

  _listObjet.clear();
  GameObject::FindGameObjectsWithTag("Player", seated);
  // The break lists a customer once even if the order holds the dish twice.
  for (GameObject* g : seated)
    if (auto* pc = g->GetComponent<PlayerController>())
      for (int item : pc->_orderFood)
        if (item == idFood) {
          _listObjet.emplace_back(pc);
          break;
        }
  if (_listObjet.empty()) return ThrowAway();

  maxTimeWait = 0;
  indexPlayer = 0;
  // Picks the highest _timePatience. The strict comparison leaves ties with the first customer
  // listed, and if all values are 0 the choice stays at index 0.
  for (int i = 0; i < int(_listObjet.size()); ++i)
    if (_listObjet[size_t(i)] && _listObjet[size_t(i)]->_timePatience > maxTimeWait) {
      indexPlayer = i;
      maxTimeWait = _listObjet[size_t(i)]->_timePatience;
    }
  PlayerController* c = _listObjet[size_t(indexPlayer)].get();
  // A dish ordered twice loses only its first entry: {5, 0, 5} becomes {0, 0, 5} with j = 0. The
  // same j later picks the bubble's child that the flight heads for.
  int j = 0;
  while (j < 3 && c->_orderFood[size_t(j)] != idFood) ++j;
  c->_orderFood[size_t(j)] = 0;
  c->OrderSussuce(j, idFood);
  // The wait is saved before it restarts at 0. A customer just served then ranks behind others who
  // have been waiting for the same dish.
  c->_timeLastServe = c->_timePatience;
  c->_timePatience = 0;
  if (c->isNoel) priceFood *= 2;

  GameObject* flight = nullptr;
  // Layered dishes share a template that is told its id, others have one template per id: in
  // restaurant 6, id 5 loads PizzaEffect and id 13 loads Food13.
  const bool layered = idFood <= table_.layeredUpTo;
  const PathText path = layered ? PathText::Of(table_.layeredTemplate) : PathText::Of(table_.flightFolder, idFood);
  if (const Template* tpl = Resources::LoadTemplate(path)) {
    Transform* parent = transform();
    // In the tutorial the flight hangs tutorialDepth levels above the slot, or under the topmost
    // ancestor if there are fewer: the loop climbs all but one level and the line after it the
    // last.
    if (*table_.tutorial) {
      for (int d = 0; d < table_.tutorialDepth - 1 && parent->parent(); ++d) parent = parent->parent();
      if (parent->parent()) parent = parent->parent();
    }
    flight = GameObject::Instantiate(tpl, Vector3{world.x, world.y, 0}, parent);
  }
  if (flight) {
    flight->transform()->set_localScale({1, 1, 1});
    // The reparenting comes first because localPosition is relative to the parent: only under the
    // slot's own parent does the slot's localPosition mean the same spot.
    if (idFood == table_.flightFromSlotId && transform()->parent()) {
      flight->transform()->SetParent(transform()->parent(), true);
      flight->transform()->set_localPosition(transform()->localPosition());
    }
    if (auto* f = flight->GetComponent<DishFlight>()) {
      // The target falls back step by step: the j-th child of the order bubble, then the menu,
      // then the customer.
      Transform* bubble = c->MenuOrder.get();
      GameObject* entry = c->_orderBubble ? c->_orderBubble.get() : nullptr;
      Transform* target = entry ? entry->transform()->GetChild(j) : nullptr;
      f->_target = target ? target : (bubble ? bubble : c->transform());
    }
    // SushiOrder and SubwayOrder draw from the id once, in Start, so it is set as soon as the
    // flight is built. Whichever component the template holds receives it.
    if (layered) {
      if (auto* p = flight->GetComponentInChildren<SushiOrder>(true)) p->numSushi = idFood;
      if (auto* p = flight->GetComponentInChildren<PizzaOrder>(true)) p->numPizza = idFood;
      if (auto* p = flight->GetComponentInChildren<SubwayOrder>(true)) p->numSubway = idFood;
    }
  }
  if (table_.restaurant == 4 && *table_.tutorial) {
    PlayNeighbours::Finish("TutorialRes4", "TutorialDay1Res4");
    ClearFirstPlate(GetGameManage(), false);
  }
  // Must come before KindStep, which may zero idFood: the tray test in CleanUp still needs the id.
  CleanUp(flight);
  if (!c->HasOpenItems()) {
    c->OrderDone();
    // The new tag takes the customer out of the Player search, so later serves pass them by.
    c->gameObject()->set_tag("PlayerDone");
    c->_isHeart ? RewardHeartOrder() : RewardOrderDone();
  }
  KindStep(c);
  // Splits the price into base and bonus. A dish of 30 under double coin has priceFood 60 and q
  // 30, so each counter gets 30; for an isNoel customer it is 120 and 60. Without double coin m is
  // 1 and the bonus is 0.
  const int q = priceFood / m;
  S::numCoinFood += q;
  S::numDoubleCoin += priceFood - q;
  ComboController::Step(c->gameObject());
  _listObjet.clear();
}

// Clears what the slot shows and returns whether a step matched. Steps are tried in table order
// and the first match ends the walk, so at most one kind of clearing happens per serve.
bool ServingSlot::CleanUp(GameObject* flight) {
  GameManage* gm = GetGameManage();
  const int r = table_.restaurant;
  for (const ServeTable::CleanStep& step : table_.cleanup) {
    if (step.step == ServeTable::Child) {
      GameObject* child = ActiveChild(gameObject(), step.child);
      // A sushi plate also counts as present through its sushi reference. Past this point child
      // can therefore be null for restaurant 4 only, and the other branches may use it without a
      // test.
      if (!child && !(r == 4 && _listFoodOrder == 0 && sushi && sushi->activeSelf())) continue;
      const std::string name = step.child;
      if (r == 4) {
        Hide(sushi), Hide(wasabi), Hide(ginger), Hide(dish);
      } else if (r == 6) {
        if (auto* p = child->GetComponent<PizzaOrder>()) p->ResetDishPizza();
      } else if (r == 7 && name == "Subway") {
        if (auto* sw = child->GetComponent<ImageSW>()) sw->ResetImageSubway();
        SetPlate(gm, ServeTable::BuggerPlate, PanMeatID);
      } else if (r == 7) {
        SetPlate(gm, ServeTable::HotdogPlate, PanSucsageID);
      } else if (r == 5 && flight) {
        if (auto* f = flight->GetComponent<DishFlight>()) f->isRandomFly = true;
      }
      if (child) child->SetActive(false);
      // The first slot of the row gets its idFood zeroed here whichever slot was tapped.
      if (*table_.tutorial && ((r == 1 && name == "Burger") || (r == 2 && name == "Burrito") || (r == 5 && name == "Fish")))
        ClearFirstPlate(gm, false);
      if (*table_.tutorial && r == 2 && name == "Taco") ClearFirstPlate(gm, true);
      return true;
    }
    // The glass stays on the slot: it takes its empty picture and its clock is shown with a new
    // time, while idFood is left for KindStep to zero.
    if (step.step == ServeTable::Glass) {
      GameObject* glass = ActiveChild(gameObject(), "Glass");
      if (!glass) continue;
      using std::to_string;
      PathText empty;
      float time = 0;
      switch (r) {
        case 1: empty = PathText::Of("restaurant0/up", S::SodaUp, "/glass0"), time = S::TimeSoda; break;
        case 3: empty = PathText::Of("Restaurant3/Up", S::CoffeUp, "/coffee-empty"), time = float(S::TimeMachineCoffe); break;
        case 4: empty = PathText::Of("Restaurant4/Up", S::TeaUp, "/tea-empty"), time = float(S::TimeTea); break;
        case 5: empty = PathText::Of("restaurant5/Up", S::Soda3Up, "/glass0"), time = float(S::TimeMachinCoke); break;
        case 6: empty = PathText::Of("Restaurant6/Up", S::SodaPizzaUp, "/glass0"), time = float(S::TimeSodaPizza); break;
        // Restaurant 7 lands here. Without a FoodManager7 the path stays empty and the glass keeps
        // its picture.
        default:
          if (FoodManager7* k = FoodManager7::intance.get()) empty = PathText::Of(k->soda0.path);
          time = float(S::TimeSoda7);
      }
      if (auto* img = glass->GetComponent<Image>(); img && !empty.view().empty()) img->sprite.Set(empty);
      if (r == 4 && skeletonTea) skeletonTea->SetActive(true);
      if (GameObject* clock = glass->FindChild("Clock")) {
        clock->SetActive(true);
        // Fast cooking halves the time, so 8 becomes 4.
        if (auto* cc = clock->GetComponent<CookingClock>()) cc->timeNum = GameData::fastCookActive ? time * 0.5f : time;
      }
      return true;
    }
    if (idFood == table_.trayIds[0] || (table_.trayIds[1] && idFood == table_.trayIds[1])) {
      if (auto* f = gameObject()->GetComponent<ze::Fried>(); f && gm) gm->List_Fried["Fried" + std::to_string(f->index)] = 0;
      gameObject()->SetActive(false);
      // Emptied here, so a tray is cleared even for a kind whose clear flag is off.
      idFood = 0;
      // The flight may hang under this slot, which has just been switched off, so it moves two
      // levels up; trayKeepsFlight leaves it where it is.
      if (flight && !table_.trayKeepsFlight && transform()->parent() && transform()->parent()->parent())
        flight->transform()->SetParent(transform()->parent()->parent(), true);
      return true;
    }
  }
  return false;
}

void ServingSlot::KindStep(PlayerController*) {
  // A kind outside the table pays nothing and changes nothing; restaurant 4, for one, has only
  // kinds 0 to 2.
  if (_listFoodOrder < 0 || _listFoodOrder >= int(table_.kinds.size())) return;
  const ServeTable::KindStep& k = table_.kinds[size_t(_listFoodOrder)];
  if (!k.pays) return;
  GameManage* gm = GetGameManage();
  const int r = table_.restaurant;
  // The pizza leaves either a plate or an oven, told apart by DragButton6. A plate only needs its
  // state freed; an oven also loses its smoke, is reset and is hidden along with its clock. This
  // branch does its own clearing and does not read the kind's plate and clear values.
  if (r == 6 && _listFoodOrder == 1) {
    idFood = 0;
    if (!gameObject()->GetComponent<DragButton6>()) {
      SetPlate(gm, ServeTable::HotdogPlate, PanSucsageID);
    } else if (gm) {
      // As size_t a negative index turns into a huge number, so the size tests below reject it as
      // well.
      const size_t o = size_t(PanSucsageID);
      if (o < gm->Sausage.size() && gm->Sausage[o]) {
        GameObject* oven = gm->Sausage[o]->gameObject();
        if (GameObject* smoke = oven->FindChild("cookingSmoke(Clone)")) GameObject::Destroy(smoke);
        if (auto* pc = oven->GetComponent<PizzaCook>()) pc->ResetOvenPizza();
        oven->SetActive(false);
      }
      if (o < gm->Clock_Square.size()) Hide(gm->Clock_Square[o]);
      gm->SetState_Square_Pan["Sausage" + std::to_string(PanSucsageID)] = 0;
    }
    PayFood();
    if (*table_.tutorial) PlayNeighbours::SetStep("TutorialRes6", 7);
  } else {
    SetPlate(gm, k.plate, k.plate == ServeTable::BuggerPlate ? PanMeatID : PanSucsageID);
    PayFood();
    if (k.clear) idFood = 0;
    if (r == 7 && _listFoodOrder == 3 && *table_.tutorial) {
      // The tutorial's sandwich stood on the first board: that board is emptied throughout.
      ClearFirstPlate(gm, false);
      if (gm && !gm->ListDish_Bugger.empty() && gm->ListDish_Bugger[0])
        if (GameObject* picture = gm->ListDish_Bugger[0]->GetChild(1)) {
          if (auto* sw = picture->GetComponent<ImageSW>()) sw->ResetImageSubway();
          picture->SetActive(false);
        }
      SetPlate(gm, ServeTable::BuggerPlate, 0);
      PlayNeighbours::Finish("TutorialRes7", "");
    }
  }
  if (k.achievement) AchievementControl::AddScoreAchiment(AchievementType(k.achievement), 1);
  if (!*table_.tutorial) return;
  // Restaurants 4, 6 and 7 have no case because their tutorials move on elsewhere: 4 in Serve, 6
  // and 7 in the branches above.
  switch (r) {
    case 1: PlayNeighbours::SetStep("TutorialController", TutorialController::CurrentStep == 4 ? 5 : 9); break;
    case 2:
      PlayNeighbours::Finish("TutorialRes2", S::Num_Levels == 31 ? "TutorialRes2Day1" : "TutorialRes2Day2");
      break;
    case 3: PlayNeighbours::Finish("TutorialRes3", "TutorialDay1Res3"); break;
    case 5: PlayNeighbours::SetStep("TutorialRestaurant1", TutorialRestaurant1::CurrentStep == 4 ? 9 : 8); break;
  }
}

void ServingSlot::ThrowAway() {
  // The first tap only restarts timeTap; one that follows within 0.5 throws. With timeTap at 0.7 a
  // tap resets it to 0, and another at 0.3 goes on to the rules.
  if (timeTap >= 0.5f) {
    timeTap = 0;
    return;
  }
  if (table_.throwsBlockedInTutorial && *table_.tutorial) return;
  GameManage* gm = GetGameManage();
  const int r = table_.restaurant;
  // The first matching rule ends the method; when none matches, the dish stays on the slot.
  for (const ServeTable::ThrowRule& rule : table_.throws) {
    GameObject* child = rule.child ? ActiveChild(gameObject(), rule.child) : nullptr;
    if (rule.child ? !child : rule.kind != _listFoodOrder) continue;
    // The restaurant tests must stay in front of std::string(rule.child): restaurant 4's rules
    // hold nullptr there, and building a string from that is undefined. At tutorial step 4 the
    // burger or fish cannot be thrown.
    if (*table_.tutorial && ((r == 1 && TutorialController::CurrentStep == 4 && std::string(rule.child) == "Burger") ||
                             (r == 5 && TutorialRestaurant1::CurrentStep == 4 && std::string(rule.child) == "Fish")))
      return;
    idFood = 0;
    const int plateIndex = rule.plate == ServeTable::BuggerPlate ? PanMeatID : PanSucsageID;
    SetPlate(gm, rule.plate, plateIndex);
    bool binAnim = true;
    // Restaurant 4 has two cases: kind 0 hides the plate's pictures, while kind 1 frees its Fried
    // entry and hides the whole slot without the bin animation.
    if (r == 4 && rule.kind == 0) {
      Hide(sushi), Hide(wasabi), Hide(ginger), Hide(dish);
    } else if (r == 4) {
      if (auto* f = gameObject()->GetComponent<ze::Fried>(); f && gm) gm->List_Fried["Fried" + std::to_string(f->index)] = 0;
      gameObject()->SetActive(false);
      binAnim = false;
    } else if (child) {
      if (r == 6)
        if (auto* p = child->GetComponent<PizzaOrder>()) p->ResetDishPizza();
      if (r == 7 && std::string(rule.child) == "Subway")
        if (auto* sw = child->GetComponent<ImageSW>()) sw->ResetImageSubway();
      child->SetActive(false);
    }
    if (binAnim && gm) gm->RecycleBinAnim();
    S::hasBin = true;
    if (*table_.tutorial && r == 1) PlayNeighbours::SetStep("TutorialController", 13);
    if (*table_.tutorial && r == 5) PlayNeighbours::SetStep("TutorialRestaurant1", 13);
    // Goal 0 in restaurant 5 stops here, ahead of the endless check, so the throw is recorded but
    // no loss is called.
    if (r == 5 && S::isFinish == 0) {
      GameLost::erroEndless = 2;
      ++S::numBuyEl;
      return;
    }
    if (GameManage::IsEndlessRun()) {
      GameLost::erroEndless = 2;
      if (TopBar* bar = TopBar::instance.get()) bar->CallGameLost();
      return;
    }
    // The flags are set before CallGameLost, so they are in place when it runs.
    if (LevelRules::ForbidsBin(S::isFinish)) {
      if (rule.loss != ServeTable::NoMark) GameLost::errorPlay = true;
      if (rule.loss == ServeTable::ErrorEndless) GameLost::erroEndless = 2;
      if (TopBar* bar = TopBar::instance.get()) bar->CallGameLost();
    }
    return;
  }
}

// Books priceFood by the level's goal. Goals 1 to 15 that count neither hearts nor orders move the
// coin and XP bars. A heart goal adds coins alone, since its XP comes when the order is complete.
// An order goal counts one gem per dish paid, not per finished order. Goal 0 uses the coin branch
// only where paysEndless is set.
void ServingSlot::PayFood() {
  const int g = S::isFinish;
  TopBar* bar = TopBar::instance.get();
  const bool coinGoal = (g >= 1 && g <= 15 && !LevelRules::CountsHearts(g) && !LevelRules::CountsOrders(g)) ||
                        (g == 0 && table_.paysEndless);
  if (coinGoal) {
    S::Current_Coins += priceFood;
    if (bar) bar->updateProgressCoin(), bar->updateProcessXP(priceFood);
  } else if (LevelRules::CountsHearts(g)) {
    S::Current_Coins += priceFood;
  } else if (LevelRules::CountsOrders(g)) {
    ++S::Current_Gems;
    S::Current_Coins += priceFood;
    if (bar) bar->updateProcessXP(priceFood), bar->updateProgressGem();
  }
}

// Counts one heart for a finished order. priceFood still holds the last dish's price, so the XP
// reflects that dish and not the whole order.
void ServingSlot::RewardHeartOrder() {
  if (!LevelRules::CountsHearts(S::isFinish)) return;
  ++S::Current_Heart;
  if (TopBar* bar = TopBar::instance.get()) bar->updateProcessXP(priceFood), bar->updateProgressHeart();
}

// On a heart goal this order earns XP but no heart. Otherwise only goal 0 pays, and only where
// endlessOrderReward is set.
void ServingSlot::RewardOrderDone() {
  TopBar* bar = TopBar::instance.get();
  if (LevelRules::CountsHearts(S::isFinish)) {
    if (bar) bar->updateProcessXP(priceFood);
    return;
  }
  if (S::isFinish != 0 || !table_.endlessOrderReward) return;
  GameManage* gm = GetGameManage();
  const int n = gm ? gm->CountCus : 0;
  // The limits are inclusive and tried in order: with first limits of 10 and 20, a count of 10
  // earns rewardEl1 and 11 earns rewardEl2. A count above all five earns rewardEl6, and without a
  // GameManage the count is 0.
  const int reward = n <= S::numberCusEl1   ? S::rewardEl1
                     : n <= S::numberCusEl2 ? S::rewardEl2
                     : n <= S::numberCusEl3 ? S::rewardEl3
                     : n <= S::numberCusEl4 ? S::rewardEl4
                     : n <= S::numberCusEl5 ? S::rewardEl5
                                            : S::rewardEl6;
  // This reward bypasses numCoinFood and numDoubleCoin, which Serve fills from priceFood alone.
  S::Current_Coins += reward * (GameData::doubleCoinActive ? 2 : 1);
  if (bar) bar->updateProgressCoin();
}

}  // namespace ze
