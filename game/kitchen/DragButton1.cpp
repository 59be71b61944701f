// The burrito and taco kitchen's station table and its named rules (dish stack, cheese,
// nacho machine, soda glasses).
#include "game/kitchen/DragButton1.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/flow/TutorialRes2.h"
#include "game/kitchen/TimeCooking1.h"
#include "game/play/GameManage.h"
#include "game/ui/SettingSoundMusic.h"

namespace ze {

namespace {
using S = GameSetting;
using D = DragButton1;
using L = SlotLine;
using K = KitchenStation;
constexpr Vector3 kItemPop{1.1f, 1.1f, 1};
// Condition for the taco plate and the taco salad. The rules hold its address, not its result, so
// the setting is read when a rule is tested and not when the table is built.
bool TacoLineOpen() { return S::FoodID2 >= 1; }
void SetTutorialStep(int n) { TutorialRes2::SetStep(n); }
// The dish stack's plates. Rules outside the table are made with the program, not at
// their first tap in a level.
const AssemblyRule kBurritoPlate{D::Dish, L::DishA, {{0, 1, 0, "Restaurant2/dish"}}, Sfx::Dish,
                                 PopMode::Always, false, nullptr, -1, PopTarget::Slot};
// The same 0 to 1 step as the burrito plate, but on DishB and with the open taco line as an extra
// condition.
const AssemblyRule kTacoPlate{D::Dish, L::DishB, {{0, 1, 0, "Restaurant2/dish"}}, Sfx::Dish,
                              PopMode::Always, false, nullptr, -1, PopTarget::Slot, &TacoLineOpen};
}  // namespace

// Burrito toppings may go on in different orders, so the steps form a graph. Salad, guacamole,
// chilli run 2, 3, 4, 6; guacamole, chilli, salad run 2, 7, 9, 6; both finish as dish 5. States 7,
// 8 and 9 are burritos still without salad and carry the id -1, until salad moves them to 4, 5 or
// 6 and gives them a real dish id. The taco line is a plain chain: plate 1, shell 2, meat 3, taco
// salad 6.
const StationTable& DragButton1::Table() {
  static const StationTable t{
      2,
      "Restaurant2/Up",
      {
          {D::Taco, L::DishB, {{1, 2, 0, "Restaurant2/Up1/taco_0"}}, Sfx::TapFood, PopMode::Always, false, nullptr,
           10, PopTarget::Slot},
          {D::Salad, L::DishA,
           {{2, 3, 2, "Restaurant2/Up1/burrito_2"}, {7, 4, 3, "Restaurant2/Up1/burrito_3"},
            {8, 5, 4, "Restaurant2/Up1/burrito_4"}, {9, 6, 5, "Restaurant2/Up1/burrito_5"}},
           Sfx::Salad, PopMode::Never, false, nullptr, 7},
          {D::Guacaole, L::DishA,
           {{3, 4, 3, "Restaurant2/Up1/burrito_3", true}, {2, 7, -1, "Restaurant2/Up1/burrito_6", true},
            {5, 6, 5, "Restaurant2/Up1/burrito_5", true}, {8, 9, -1, "Restaurant2/Up1/burrito_8", true}},
           Sfx::TapFood, PopMode::Never, true},
          {D::Chilli, L::DishA,
           {{4, 6, 5, "Restaurant2/Up1/burrito_5", true}, {2, 8, -1, "Restaurant2/Up1/burrito_7", true},
            {3, 5, 4, "Restaurant2/Up1/burrito_4", true}, {7, 9, -1, "Restaurant2/Up1/burrito_8", true}},
           Sfx::TapFood, PopMode::Never, true},
          // Never shown by the set-up; the order pricing knows its dish 6.
          {D::Yorgurt, L::DishA, {{5, 6, 5, "burrito_5", true}, {3, 7, 6, "burrito_6", true}}, Sfx::TapFood,
           PopMode::Never, true, &S::BurritoUp},
          {D::SaladTaco, L::DishB, {{3, 6, 8, "Restaurant2/Up1/taco_2"}}, Sfx::Salad, PopMode::Never, false, nullptr,
           14, PopTarget::Picture, &TacoLineOpen},
      },
      {
          {D::Burrito, L::RoundPan, "Restaurant2/burrito_1", nullptr, nullptr, Sfx::TapFood, true, 2,
           &S::TimeBurrito, kItemPop},
          {D::Meat, L::SquarePan, "Restaurant2/meat_1", nullptr, nullptr, Sfx::Meat, true, 11, &S::TimeTaco,
           kItemPop},
      },
      {
          {D::PanBurrito, L::RoundPan, "Burrito", &K::CheeseComplete, L::DishA,
           {1, 2, 1, "Restaurant2/Up1/burrito_1"}, nullptr, PopMode::Always, 6, -1, &K::BurritoComplete,
           PopTarget::Slot},
          {D::PanMeat, L::SquarePan, "Meat", &K::MeatCompletel, L::DishB, {2, 3, 7, "Restaurant2/Up1/taco_1"},
           nullptr, PopMode::Always, 13, -1, nullptr, PopTarget::Slot},
      },
      {
          {D::MachineNacho, 14, &S::NachoUp, &S::PriceNacho},
          {D::Burrito, 5, &S::BurritoUp, &S::PriceBurrito},
          {D::Taco, 6, &S::TacoUp, &S::PriceTaco},
          {D::Cheese, 7, &S::Cheese2Up, &S::PriceCheese},
          {D::Meat, 8, &S::Meat2Up, &S::PriceMeat2},
          {D::Soda, 13, &S::Soda2Up, &S::PriceSoda2},
          {D::Guacaole, 10, &S::GuacaoleUp, &S::PriceGuacaole},
          {D::Chilli, 11, &S::ChilliUp, &S::PriceChilli},
          {D::Yorgurt, 12, &S::YorgurtUp, &S::PriceYorgurt},
          {D::Salad, 9, &S::SaladUp, &S::PriceSalad},
          {D::SaladTaco, 16, &S::SaladTacoUp, &S::PriceSaldTaco},
      },
      &TutorialRes2::isTutorial,
      &SetTutorialStep,
  };
  return t;
}

void DragButton1::OnEnable() {
  // The drinks belong to the Coke station; other kinds have nothing to start when they are
  // enabled.
  if (FoodID != Coke) return;
  if (GameManage* gm = GetGameManage()) kitchen::StartDrinks(*gm, S::CokeUp, S::TimeSoda);
}

bool DragButton1::NamedRule(int kind) {
  GameManage* gm = GetGameManage();
  if (!gm) return false;
  switch (kind) {
    case Dish: PlaceDish(); return true;
    case Cheese: AddCheese(); return true;
    case MachineNacho:
      // Only an idle machine, slot value 0, starts. A tap during a run leaves its clock untouched
      // but still plays the sound.
      if (kitchen::Read(*gm, L::Machine, 0) == std::optional<int>(0)) StartNachoMachine();
      kitchen::Play(Sfx::TapFood);
      return true;
    default: return false;
  }
}

void DragButton1::PlaceDish() {
  // A plate goes onto the burrito line, else onto the open taco line; the second
  // tutorial day asks for a taco plate.
  const bool tutorial = TutorialRuns();
  const int step = TutorialRes2::CurrentStep;
  // At tutorial step 8 the condition ends before the burrito line is tried, so the plate can go
  // nowhere but the taco line. Otherwise the burrito line comes first, and Assemble's false result
  // sends the plate on to the tacos.
  const bool placed = !(tutorial && step == 8) && Assemble(kBurritoPlate);
  if (!placed) Assemble(kTacoPlate);
  if (!tutorial) return;
  if (step == 0) TutorialRes2::SetStep(1);
  else if (step == 8) TutorialRes2::SetStep(9);
}

// Puts cheese on one grilled burrito per tap: the scan starts at grill 0 and stops at the first
// that qualifies. With grill 0 still cooking and grills 1 and 2 done, grill 1 gets it. The manager
// is used unchecked here because NamedRule has just tested it.
void DragButton1::AddCheese() {
  GameManage* gm = GetGameManage();
  const int n = kitchen::SlotCount(*gm, L::RoundPan);
  for (int i = 0; i < n; ++i) {
    if (kitchen::Read(*gm, L::RoundPan, i) != std::optional<int>(1)) continue;
    GameObject* grill = kitchen::SlotObject(*gm, L::RoundPan, i);
    // The finished flag sits on the grill's own station, not on the tapped cheese tray, so it has
    // to be fetched through the slot's object.
    auto* station = grill ? grill->GetComponent<KitchenStation>() : nullptr;
    // Still grilling, or burnt: no cheese.
    if (!station || !station->BurritoComplete) continue;
    // Value 2 takes this grill out of the scan above, so the next tap on cheese looks for another
    // burrito.
    kitchen::Write(*gm, L::RoundPan, i, 2);
    Image* pic = kitchen::SlotPicture(*gm, L::RoundPan, i);
    if (pic) {
      pic->gameObject()->SetActive(true);
      if (auto* anim = pic->gameObject()->GetComponent<Animator>()) {
        anim->set_enabled(true);
        anim->SetTrigger("CookBurrito");
      }
    }
    GameObject* clock = kitchen::SlotClock(*gm, L::RoundPan, i);
    if (clock) clock->SetActive(false);  // shown again below: the clock restarts
    kitchen::Play(Sfx::Cheese);
    if (pic) kitchen::Pop(pic->gameObject(), kItemPop);
    // The cheese stage is given half the burrito time. The cast comes before the product, so a
    // setting of 5 passes 2.5.
    kitchen::StartClock(clock, float(S::TimeBurrito) * 0.5f, true, true);
    if (auto* c = clock ? clock->GetComponent<TimeCooking1>() : nullptr)
      if (AudioSource* a = c->audio.get()) {
        // The sound comes from the clock's audio source and loops. The volume is copied from the
        // setting at this moment, when the cheese goes on.
        a->clip = c->sound_burrito_cheese;
        a->loop = true;
        a->set_volume(SettingSoundMusic::volumSound);
        a->Play();
      }
    break;
  }
  TutorialStep(4);
}

void DragButton1::StartNachoMachine() {
  GameManage* gm = GetGameManage();
  if (!gm) return;
  // Marks the machine busy before anything else is started; NamedRule tests this value and so will
  // not start a second run over the first.
  kitchen::Write(*gm, L::Machine, 0, 1);
  GameObject* clock = gm->ClockMachine.get();
  if (!clock) return;
  kitchen::StartClock(clock, float(S::TimeMachineNacho), false, false, Halving::Whole);
  // As the path is relative to the clock's parent, moving the clock in the scene also moves where
  // the smoke is looked for.
  if (Transform* p = clock->transform()->parent())
    if (GameObject* smoke = p->gameObject()->FindChild("Machine/cookingSmoke")) smoke->SetActive(true);
}

}  // namespace ze
