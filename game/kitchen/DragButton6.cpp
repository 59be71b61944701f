// The pizza kitchen's named rules: the assembly table, the ovens with their holding dishes,
// the chicken machine and the soda glasses.
#include "game/kitchen/DragButton6.h"

#include "engine/anim/Tweens.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "game/core/GameSetting.h"
#include "game/flow/TutorialController.h"
#include "game/flow/TutorialRes6.h"
#include "game/kitchen/PizzaCook.h"
#include "game/kitchen/PizzaOrder.h"
#include "game/play/GameManage.h"
#include "game/play/PlayObjects.h"
#include "game/play/PlayerController.h"
#include "game/play/ServingSlot.h"
#include "game/play/TablePizza.h"
#include "game/play/TopBar.h"

namespace ze {

namespace {
using S = GameSetting;
using D = DragButton6;
using L = SlotLine;
namespace k = kitchen;
constexpr Vector3 kSmallPop{1.07f, 1.07f, 1};
void SetTutorialStep(int n) { TutorialRes6::SetStep(n); }

// Ties a tray's kind to its layer on the assembly table and to the global flag saying that the
// layer is on. The layer is a pointer to member because the table object is not known until Start.
struct Topping {
  int kind;
  Ref<GameObject> TablePizza::*layer;
  bool* flag;
};
// AddTopping finds its work by searching these rows. A new topping needs a row here and a case in
// NamedRule; with the case alone its tap would do nothing.
const Topping kToppings[] = {
    {D::Sauce, &TablePizza::Sauce, &S::ActiveSauce},
    {D::Mozarella, &TablePizza::Mozarella, &S::ActiveMorazella},
    {D::Pepperoni, &TablePizza::Pepperoni, &S::ActivePepperoni},
    {D::Mushrooms, &TablePizza::Mushrooms, &S::ActiveMushrooms},
    {D::Peppers, &TablePizza::Peppers, &S::ActivePeppers},
};
// The flags describe the one pizza on the assembly table, so they are cleared whenever it leaves,
// by oven or by bin, and at the start.
void ClearFlags() {
  S::ActiveSauce = S::ActiveMorazella = S::ActivePeppers = S::ActivePepperoni = S::ActiveMushrooms = false;
}
// The customers a tap looks at, in a list kept from the start (no heap in a tap).
std::vector<GameObject*> seated = [] {
  std::vector<GameObject*> v;
  v.reserve(64);
  return v;
}();
// Searches for the customers afresh on each call and stops at the first order holding the id.
// Tagged objects without a PlayerController are passed over.
bool CustomerWants(int id) {
  GameObject::FindGameObjectsWithTag("Player", seated);
  for (GameObject* g : seated)
    if (auto* pc = g->GetComponent<PlayerController>())
      for (int item : pc->_orderFood)
        if (item == id) return true;
  return false;
}
// The PizzaCook sits on the slot's picture object, while the oven's station and serving slot sit
// on the slot object. Gives null if the picture or the component is absent, so callers test it.
PizzaCook* PizzaIn(GameManage& gm, int i) {
  Image* pic = k::SlotPicture(gm, L::SquarePan, i);
  return pic ? pic->gameObject()->GetComponent<PizzaCook>() : nullptr;
}
void LoseLevel() {
  if (TopBar* bar = TopBar::instance.get()) bar->CallGameLost();
}
}  // namespace

// The first three lists are empty because NamedRule does the assembling, baking and oven taps
// itself; the table supplies the price rows and the tutorial hooks.
const StationTable& DragButton6::Table() {
  static const StationTable t{
      6,
      "Restaurant6/Up",
      {},
      {},
      {},
      {
          {D::Chicken, 11, &S::ChickenUp, &S::PriceChicken},
          {D::BunPizza, 2, &S::BunPizzaUp, &S::PriceBunPizza},
          {D::Sauce, 7, &S::SauceUp, &S::PriceSauce},
          {D::Mozarella, 6, &S::MozarellaUp, &S::PriceMozarella},
          {D::Pepperoni, 12, &S::PepperoniUp, &S::PricePepperoni},
          {D::Mushrooms, 4, &S::MushroomsUp, &S::PriceMushrooms},
          {D::SodaPizza, 8, &S::SodaPizzaUp, &S::PriceSodaPizza},
          {D::Peppers, 5, &S::PeppersUp, &S::PricePeppers},
      },
      &TutorialRes6::isTutorial,
      &SetTutorialStep,
  };
  return t;
}

void DragButton6::OnEnable() {
  StartSodaClocks();
  LoadPrice();
}

void DragButton6::Start() {
  // The first entry of ListDish_Bugger is the assembly table. If it is absent, tablePizza stays
  // unset and AddTopping ignores taps.
  if (GameManage* gm = GetGameManage(); gm && !gm->ListDish_Bugger.empty() && gm->ListDish_Bugger[0])
    tablePizza = gm->ListDish_Bugger[0]->GetComponent<TablePizza>();
  ClearFlags();
}

void DragButton6::Update() { _tapTimer += Time::deltaTime; }

void DragButton6::OnPointerDown(const PointerEvent& e) {
  // Stored before the tap is handled, because TapOven hands this position to the serving slot.
  tapAt_ = e.position;
  Tap();
}

void DragButton6::Tap() {
  if (!NamedRule(FoodID)) KitchenStation::Tap();
}

// Returns false just when there is no game manager, which sends Tap to the base class. The helpers
// called from here use the manager without testing it and rely on this check.
bool DragButton6::NamedRule(int kind) {
  GameManage* gm = GetGameManage();
  if (!gm) return false;
  switch (kind) {
    case Chicken:
      if (k::Read(*gm, L::Machine, 0) == std::optional<int>(0)) StartMachine();
      k::Play(Sfx::TapFood);
      return true;
    case ChickenMachine:
      // A running machine finishes its batch; its clock sets it idle.
      return true;
    case BunPizza: AddDough(); return true;
    case Sauce:
    case Mozarella:
    case Pepperoni:
    case Mushrooms:
    case Peppers: AddTopping(kind); return true;
    case PizzaDone: TapTable(); return true;
    case OvenPizza: TapOven(); return true;
    default: return true;
  }
}

void DragButton6::AddDough() {
  GameManage* gm = GetGameManage();
  // The table's value is 0 when empty, 1 with bare dough and 2 once it has a topping. Dough is
  // accepted on 0 alone, so a second tap cannot replace a pizza in the making.
  if (k::Read(*gm, L::DishA, 0) != std::optional<int>(0)) return;
  k::Write(*gm, L::DishA, 0, 1);
  Image* pic = k::SlotPicture(*gm, L::DishA, 0);
  if (pic) pic->gameObject()->SetActive(true);
  if (TablePizza* t = tablePizza.get()) SetShown(t->Pizza, true);
  k::Play(Sfx::TapBreak);
  if (pic) k::Pop(pic->gameObject(), kSmallPop);
  TutorialStep(1);
}

void DragButton6::AddTopping(int kind) {
  GameManage* gm = GetGameManage();
  TablePizza* t = tablePizza.get();
  const std::optional<int> table = k::Read(*gm, L::DishA, 0);
  if (!t || !table || (*table != 1 && *table != 2)) return;
  for (const Topping& top : kToppings) {
    if (top.kind != kind) continue;
    GameObject* layer = (t->*top.layer).get();
    // A layer already showing ends the tap without sound or count, so each topping goes on a pizza
    // once.
    if (!layer || layer->activeSelf()) return;
    layer->SetActive(true);
    // The first topping, whichever it is, moves the table from 1 to 2. Later ones write 2 again;
    // the layers and flags tell them apart.
    k::Write(*gm, L::DishA, 0, 2);
    *top.flag = true;
    k::Play(Sfx::Dish);
    if (Image* pic = k::SlotPicture(*gm, L::DishA, 0)) k::Pop(pic->gameObject(), kSmallPop, true);
    k::CountTask(*gm);
    k::CountAchievement();
    if (kind == Sauce) TutorialStep(2);
    return;
  }
}

void DragButton6::TapTable() {
  // The timer counts from the last tap that began a wait. A first tap finds at least 0.3, resets
  // it and schedules LoadOven; a tap 0.2 s later finds 0.2 and goes on to the throw. The scheduled
  // call is not cancelled: it finds table value 0 and does nothing.
  if (_tapTimer >= kDoubleTap) {
    _tapTimer = 0;
    Ref<DragButton6> me(this);
    Invoke("LoadOven", kDoubleTap, [me] {
      if (DragButton6* d = me.get()) d->LoadOven();
    });
    return;
  }
  GameManage* gm = GetGameManage();
  // The tutorial's pizza cannot be thrown away, and neither can bare dough, whose value is 1.
  if (TutorialRuns() || k::Read(*gm, L::DishA, 0) != std::optional<int>(2)) return;
  ThrowTable();
}

void DragButton6::ThrowTable() {
  GameManage* gm = GetGameManage();
  k::Write(*gm, L::DishA, 0, 0);
  if (TablePizza* t = tablePizza.get()) t->ResetTable();
  if (Image* pic = k::SlotPicture(*gm, L::DishA, 0)) pic->gameObject()->SetActive(false);
  gm->RecycleBinAnim();
  k::Play(Sfx::TapFood);
  ClearFlags();
  S::hasBin = true;
  if (k::BinLoses(S::isFinish)) LoseLevel();
}

void DragButton6::LoadOven() {
  GameManage* gm = GetGameManage();
  // Checked again because this runs 0.3 s after the tap, when the pizza may already be in the bin.
  if (!gm || k::Read(*gm, L::DishA, 0) != std::optional<int>(2)) return;
  const int i = k::FirstSlot(*gm, L::SquarePan, {0});
  // With every oven taken the pizza stays on the table at value 2, and a later tap can try again.
  if (i < 0) return;
  GameObject* ovenObject = k::SlotObject(*gm, L::SquarePan, i);
  // The done flag belongs to the oven's own station, not to this one. Left over from an earlier
  // pizza, it would make TapOven treat the new one as baked.
  if (auto* oven = ovenObject ? ovenObject->GetComponent<KitchenStation>() : nullptr) oven->SucsageComplete = false;
  k::Write(*gm, L::SquarePan, i, 1);
  Image* pizza = k::SlotPicture(*gm, L::SquarePan, i);
  if (pizza) pizza->gameObject()->SetActive(true);
  k::Write(*gm, L::DishA, 0, 0);
  if (TablePizza* t = tablePizza.get()) t->ResetTable();
  if (Image* pic = k::SlotPicture(*gm, L::DishA, 0)) pic->gameObject()->SetActive(false);
  // Must come before ClearFlags, while the topping flags still describe this pizza.
  if (PizzaCook* cook = PizzaIn(*gm, i)) cook->SetImagePizza();
  ClearFlags();
  if (pizza) k::SpawnEffect("cookingSmoke", pizza->gameObject());
  GameObject* clock = k::SlotClock(*gm, L::SquarePan, i);
  k::StartClock(clock, float(S::TimePizzaMachine), true, TutorialController::isTutorial, Halving::Whole);
  k::Play(Sfx::Meat);
  TutorialStep(3);
}

// PanSucsageID is the index of the oven this station stands for. A baked pizza is served if a
// customer wants it, else moved to a holding dish; a burnt one is thrown away; in any other state
// the tap is ignored.
void DragButton6::TapOven() {
  GameManage* gm = GetGameManage();
  const int p = PanSucsageID;
  PizzaCook* cook = PizzaIn(*gm, p);
  ServingSlot* ovenSlot = gameObject()->GetComponent<ServingSlot>();
  if (SucsageComplete) {
    // Without a PizzaCook the id is -1, which the id > 0 test below rejects.
    const int id = cook ? cook->SetIdFood() : -1;
    // One handler per press: the serve empties the oven, then the flags follow.
    if (ovenSlot && ovenSlot->idFood == id && id > 0 && CustomerWants(id)) {
      ovenSlot->Serve(tapAt_);
      // The done flag falls only if the oven now reads 0. If the serve left the pizza in place, it
      // stays baked and can be tapped again.
      if (k::Read(*gm, L::SquarePan, p) == std::optional<int>(0)) SucsageComplete = false;
      return;
    }
    const int i = k::FirstSlot(*gm, L::DishB, {0});
    // With no free holding dish the pizza stays in the oven, still done.
    if (i < 0 || !ovenSlot || ovenSlot->idFood == 0) return;
    k::Write(*gm, L::DishB, i, 1);
    Image* dish = k::SlotPicture(*gm, L::DishB, i);
    if (dish) {
      dish->gameObject()->SetActive(true);
      // The toppings are copied to the dish here because ResetOvenPizza below clears them from the
      // oven.
      if (auto* order = dish->gameObject()->GetComponent<PizzaOrder>(); order && cook) order->ShowToppings(cook->ShownToppings());
    }
    // The food id moves to the dish before the oven's is zeroed; in the other order the dish would
    // receive 0.
    if (ServingSlot* s = k::SlotServing(*gm, L::DishB, i)) s->idFood = ovenSlot->idFood;
    ovenSlot->idFood = 0;
    if (cook) cook->ResetOvenPizza();
    k::Play(Sfx::TapFood);
    SucsageComplete = false;
    if (cook) k::DestroyChild(cook->gameObject(), "cookingSmoke(Clone)");
    if (GameObject* clock = k::SlotClock(*gm, L::SquarePan, p)) clock->SetActive(false);
    k::Write(*gm, L::SquarePan, p, 0);
    if (cook) cook->gameObject()->SetActive(false);
    k::Pop(k::SlotObject(*gm, L::DishB, i), kSmallPop);
    return;
  }
  if (!burn) return;
  if (cook) cook->ResetOvenPizza();
  if (ovenSlot) ovenSlot->idFood = 0;
  // Tells the base class which pan line and done flag ThrowBurnt works on. Topping pictures and
  // food id are reset just above, in this handler.
  static const PanTapRule oven{OvenPizza, L::SquarePan, "PizzaCook", &KitchenStation::SucsageComplete, L::DishB, {}};
  ThrowBurnt(oven);
}

void DragButton6::StartMachine() {
  GameManage* gm = GetGameManage();
  if (!gm) return;
  // Set to busy first, so the next chicken tap reads 1 and starts no second batch.
  k::Write(*gm, L::Machine, 0, 1);
  if (Image* m = gm->Item8.get()) m->sprite.Set(k::Picture("Restaurant6/Up", S::ChickenMachineUp, "Machine1"));
  GameObject* clock = gm->ClockMachine.get();
  if (!clock) return;
  if (Transform* parent = clock->transform()->parent())
    if (GameObject* smoke = parent->gameObject()->FindChild("Machine/cookingSmoke")) smoke->SetActive(true);
  k::StartClock(clock, float(S::TimeChicken), false, false, Halving::Whole);
}

void DragButton6::StartSodaClocks() {
  if (FoodID != SodaPizza) return;
  if (GameManage* gm = GetGameManage()) k::StartDrinks(*gm, S::MSodaPizzaUp, float(S::TimeSodaPizza));
}

// Acts on oven 0 alone and undoes what LoadOven and baking set there: toppings, smoke, done flag,
// food id, clock, slot value and picture. Each object is tested, so it can also run on an empty
// oven.
void DragButton6::ReSetTutorial() {
  GameManage* gm = GetGameManage();
  if (!gm) return;
  if (PizzaCook* cook = PizzaIn(*gm, 0)) {
    cook->ResetOvenPizza();
    k::DestroyChild(cook->gameObject(), "cookingSmoke(Clone)");
  }
  if (GameObject* first = k::SlotObject(*gm, L::SquarePan, 0)) {
    if (auto* st = first->GetComponent<KitchenStation>()) st->SucsageComplete = false;
    if (auto* s = first->GetComponent<ServingSlot>()) s->idFood = 0;
  }
  if (GameObject* clock = k::SlotClock(*gm, L::SquarePan, 0)) clock->SetActive(false);
  k::Write(*gm, L::SquarePan, 0, 0);
  if (Image* pic = k::SlotPicture(*gm, L::SquarePan, 0)) pic->gameObject()->SetActive(false);
}

}  // namespace ze
