// The burger kitchen's station table (kinds, plate transitions, pan items, prices) and its
// named rules (fryer, soda machine).
#include "game/kitchen/DragButton.h"

#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/flow/TutorialController.h"
#include "game/play/GameManage.h"

namespace ze {

namespace {
using S = GameSetting;
using D = DragButton;
using L = SlotLine;
constexpr const char* kFolder = "restaurant0/up";
void SetTutorialStep(int n) { TutorialController::SetStep(n); }
}  // namespace

// Built once, at the first call, and shared by the stations constructed with it. A transition
// lists the plate's state before, its state after, the dish id and the picture. On the burger line
// the bun takes a plate from 0 to 1 and the patty from 1 to 2. Cheese and then lettuce go 2 to 4
// to 5, lettuce and then cheese go 2 to 3 to 5, and both orders end as dish 4. A new topping
// therefore needs a step from each state it may follow.
const StationTable& DragButton::Table() {
  static const StationTable t{
      1,
      kFolder,
      {
          {D::Bun1, L::DishA, {{0, 1, 0, "burger0"}}, Sfx::TapBreak, PopMode::Always, false, &S::BurgerUp, 1},
          {D::Bun2, L::DishB, {{0, 1, 0, "hd1"}}, Sfx::TapFood, PopMode::Always, false, &S::HotdogUp},
          {D::Lectuce, L::DishA, {{2, 3, 2, "burger2"}, {4, 5, 4, "burger4", true}}, Sfx::TapFood,
           PopMode::UnlessTweening, true, &S::BurgerUp},
          {D::Chesse, L::DishA, {{2, 4, 3, "burger3"}, {3, 5, 4, "burger4"}}, Sfx::Cheese, PopMode::UnlessTweening,
           true, &S::BurgerUp},
          {D::TuongCa, L::DishB, {{2, 3, 7, "hd7", true}}, Sfx::TapFood, PopMode::Always, true, &S::HotdogUp},
          // Never shown by the set-up; kept so a tomato station still assembles.
          {D::Tomato, L::DishA, {{2, 3, 2, "burger3", true}}, Sfx::Tomato, PopMode::Never, true, &S::BurgerUp},
      },
      {
          {D::Meat, L::RoundPan, "meat1", &S::MeatUp, &S::TimeMeat, Sfx::Meat, true, 2},
          {D::Sausage, L::SquarePan, "sausage1", &S::SausageUp, &S::TimeSausage, Sfx::TapFood},
      },
      {
          {D::PanMeat, L::RoundPan, "Meat", &KitchenStation::MeatCompletel, L::DishA, {1, 2, 1, "burger1"},
           &S::BurgerUp, PopMode::UnlessTutorial, 4, 12},
          {D::PanSucsage, L::SquarePan, "Sausage", &KitchenStation::SucsageComplete, L::DishB, {1, 2, 6, "hd6"},
           &S::HotdogUp, PopMode::Always},
      },
      {
          {D::Lectuce, 13, &S::LettuceUp, &S::PriceLettuce},
          {D::Tomato, 9, &S::TomatoUp, &S::PriceTomato},
          {D::TuongCa, 10, &S::ChetkupUp, &S::PriceKetchup},
          {D::Sausage, 7, &S::SausageUp, &S::PriceSausage},
          {D::Chesse, 12, &S::CheeseUp, &S::PriceChesse},
          {D::Meat, 8, &S::MeatUp, &S::PriceMeat},
          {D::Bun1, 6, &S::BurgerUp, &S::PriceBurger},
          {D::Bun2, 5, &S::HotdogUp, &S::PriceHotdog},
          {D::Potato, 15, &S::FriedUp, &S::PricePotato},
          {D::Coke, 11, &S::SodaUp, &S::PriceSoda},
      },
      &TutorialController::isTutorial,
      &SetTutorialStep,
  };
  return t;
}

// Runs the two kinds that need code instead of a table row. True means the kind is known here,
// even if a busy fryer made the tap do nothing but play its sound.
bool DragButton::NamedRule(int kind) {
  GameManage* gm = GetGameManage();
  if (!gm) return false;
  switch (kind) {
    case Potato:
      // The comparison is with an optional holding 0, so an empty read does not pass as an idle
      // fryer. While it runs the slot holds 1, and a second tap leaves the clock alone.
      if (kitchen::Read(*gm, L::Machine, 0) == std::optional<int>(0)) StartFryer();
      kitchen::Play(Sfx::TapFood);
      return true;
    case Machine:
      // Puts back the 0 that the potato case needs before it starts another batch.
      kitchen::Write(*gm, L::Machine, 0, 0);
      return true;
    default:
      return false;
  }
}

void DragButton::StartFryer() {
  GameManage* gm = GetGameManage();
  if (!gm) return;
  kitchen::Write(*gm, L::Machine, 0, 1);
  if (Image* fryer = gm->Item9.get()) fryer->sprite.Set(kitchen::Picture(kFolder, S::MachineUp, "Machine1"));
  GameObject* clock = gm->ClockMachine.get();
  if (!clock) return;
  kitchen::StartClock(clock, S::TimeFried, false);
  // The smoke is searched from the clock's parent, so its path is relative to that object. If the
  // parent or the smoke is absent, the fryer still runs, just without smoke.
  if (Transform* p = clock->transform()->parent())
    if (GameObject* smoke = p->gameObject()->FindChild("Machine/cookingSmoke")) smoke->SetActive(true);
}

void DragButton::StartSodaClocks() {
  // OnEnable calls this on stations of every kind, so the check keeps the others from starting the
  // glasses.
  if (FoodID != Coke) return;
  if (GameManage* gm = GetGameManage()) kitchen::StartDrinks(*gm, S::CokeUp, S::TimeSoda);
}

}  // namespace ze
