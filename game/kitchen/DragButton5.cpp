// The fish and shrimp kitchen's station table and its named rules (salad's two sounds, the
// soup pot and machine, the dish stack).
#include "game/kitchen/DragButton5.h"

#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/flow/TutorialRestaurant1.h"
#include "game/play/GameManage.h"

namespace ze {

namespace {
using S = GameSetting;
using D = DragButton5;
using L = SlotLine;
using K = KitchenStation;
void SetTutorialStep(int n) { TutorialRestaurant1::SetStep(n); }

// PathText::Of joins its parts with nothing between them, so FishUp 2 gives
// "restaurant5/FishOrder/lettuce-fish2". Lettuce adds no level of its own to the name.
PathText FishLettuce() { return PathText::Of("restaurant5/FishOrder/lettuce-fish", S::FishUp); }
PathText FishMazine() { return PathText::Of("restaurant5/FishOrder/fish", S::FishUp, "-mazine", S::MazineUp); }
PathText FishBoth() {
  return PathText::Of("restaurant5/FishOrder/lettuce-fish", S::FishUp, "-mazine", S::MazineUp);
}
PathText ShrimpSalad() { return PathText::Of("restaurant5/ShrimpOrder/shrimp", S::ShrimpUp, "-salad"); }
PathText ShrimpLemon() {
  return PathText::Of("restaurant5/ShrimpOrder/shrimp", S::ShrimpUp, "-lemon", S::LemondUp);
}
PathText ShrimpBoth() {
  return PathText::Of("restaurant5/ShrimpOrder/shrimp", S::ShrimpUp, "-salad-lemon", S::LemondUp);
}
// Salad: each of its two steps has its own sound.
const AssemblyRule kSaladPlain{D::Salads, L::DishB, {{3, 4, 6, "", true, 0, &ShrimpSalad}}, Sfx::TapFood,
                               PopMode::Never, true};
// Starts from slot value 5, which the Lemond rule in Table leaves on shrimp, and ends on 6, just
// as lemon added after salad does (3 to 4 to 6). Both routes show ShrimpBoth, so the order of
// topping does not change the finished dish.
const AssemblyRule kSaladLemon{D::Salads, L::DishB, {{5, 6, 8, "", true, 0, &ShrimpBoth}}, Sfx::Cheese,
                               PopMode::Never, true};
}  // namespace

// The two levels stand side by side without a separator: machine level 2 with soup level 3 ends in
// "Machine23".
PathText DragButton5::MachinePicture() {
  return PathText::Of("restaurant5/SoupOrder/Machine", S::SoupMachineUp, S::SoupUp2);
}

// Built on the first call and then shared by all stations of this class. Rows hold the addresses
// of GameSetting fields, not copies of levels and prices. Fish starts at value 3: lettuce then
// mazine goes 3, 4, 9, while mazine then lettuce goes 3, 5, 7, so the end value differs but the
// picture is FishBoth both times.
const StationTable& DragButton5::Table() {
  static const StationTable t{
      5,
      "restaurant5/Up",
      {
          {D::Lettuces, L::DishA, {{3, 4, 3, "", true, 0, &FishLettuce}, {5, 7, 4, "", true, 0, &FishBoth}},
           Sfx::TapFood, PopMode::Never, true},
          {D::Mazine, L::DishA, {{3, 5, 2, "", true, 0, &FishMazine}, {4, 9, 4, "", true, 0, &FishBoth}},
           Sfx::TapFood, PopMode::Never, true},
          {D::Lemond, L::DishB, {{3, 5, 7, "", true, 0, &ShrimpLemon}, {4, 6, 8, "", true, 0, &ShrimpBoth}},
           Sfx::Cheese, PopMode::Never, true},
      },
      {
          {D::Fish, L::RoundPan, "cooking-fish", &S::FishUp, nullptr, Sfx::Meat, true, 2, &S::TimeFish},
          {D::Shrimp, L::SquarePan, "cooking-shrimp", &S::ShrimpUp, nullptr, Sfx::TapFood, false, -1, &S::TimeShrimp,
           {1.1f, 1.1f, 1}},
      },
      {
          // Fish and shrimp also go onto a plate put out by the dish stack.
          {D::PanFish, L::RoundPan, "Fish", &K::MeatCompletel, L::DishA, {0, 3, 1, "fish1"}, &S::FishUp,
           PopMode::UnlessTutorial, 4, 12, nullptr, PopTarget::Picture, nullptr, nullptr, false, 1},
          {D::PanShrimp, L::SquarePan, "Shrimp", &K::SucsageComplete, L::DishB, {0, 3, 5, "shrimp1"}, &S::ShrimpUp,
           PopMode::Always, -1, -1, nullptr, PopTarget::Picture, nullptr, nullptr, false, 1},
      },
      {
          {D::Fish, 5, &S::FishUp, &S::PriceFish},
          {D::Shrimp, 6, &S::ShrimpUp, &S::PriceShrimp},
          {D::Soup, 14, &S::SoupUp2, &S::PriceSoup2},
          {D::Lemond, 12, &S::LemondUp, &S::PriceLemond},
          {D::Salads, 11, &S::SaladsUp, &S::PriceSalads},
          {D::Mazine, 7, &S::MazineUp, &S::PriceMazine},
          {D::Coke, 8, &S::Soda3Up, &S::PriceCoke},
          {D::Lettuces, 13, &S::Lettuce2Up, &S::PriceLettuce2},
      },
      &TutorialRestaurant1::isTutorial,
      &SetTutorialStep,
  };
  return t;
}

void DragButton5::OnEnable() { StartSodaClocks(); }

void DragButton5::StartSodaClocks() {
  // OnEnable runs this for each station of the kitchen; without this test every one of them would
  // start the glasses, not just the soda station.
  if (FoodID != Coke) return;
  if (GameManage* gm = GetGameManage()) kitchen::StartDrinks(*gm, S::CokeMachineUp, float(S::TimeMachinCoke));
}

void DragButton5::StartSoupMachine() {
  GameManage* gm = GetGameManage();
  if (!gm) return;
  // The machine is marked busy first. NamedRule starts it on value 0 alone, so another soup tap
  // during the batch cannot restart the clock.
  kitchen::Write(*gm, L::Machine, 0, 1);
  if (gm->Item7)
    if (auto* img = gm->Item7->GetComponent<Image>()) img->sprite.Set(MachinePicture());
  GameObject* clock = gm->ClockMachine.get();
  if (clock && clock->transform()->parent())
    if (GameObject* smoke = clock->transform()->parent()->gameObject()->FindChild("Machine/cookingSmoke"))
      smoke->SetActive(true);
  kitchen::StartClock(clock, float(S::TimeSoup2), false, false, Halving::Whole);
}

// Returns true for a kind that belongs here even if the tap could do nothing, such as salad with
// no shrimp waiting. False means the kind has no rule here, or there is no game manager.
bool DragButton5::NamedRule(int kind) {
  GameManage* gm = GetGameManage();
  if (!gm) return false;
  switch (kind) {
    case Salads: {
      const int i = kitchen::FirstSlot(*gm, L::DishB, {3, 5});
      // Value 3 is plain shrimp and 5 is shrimp with lemon. Assemble gets the rule but not the
      // slot index, so the rule's own start value must match the value read here.
      if (i >= 0) Assemble(kitchen::Read(*gm, L::DishB, i) == std::optional<int>(3) ? kSaladPlain : kSaladLemon);
      return true;
    }
    case Soup:
      if (kitchen::Read(*gm, L::Machine, 0) == std::optional<int>(0)) StartSoupMachine();
      kitchen::Play(Sfx::TapFood);
      return true;
    // A running batch is not stopped by a tap on the machine: its clock's end sets it idle.
    case Machine: return true;
    case Dish: PutPlate(); return true;
    default: return false;
  }
}

void DragButton5::PutPlate() {
  GameManage* gm = GetGameManage();
  L line = L::DishA;
  int i = kitchen::FirstSlot(*gm, line, {0});
  // The assignment inside the call moves line to DishB along with the search, so the write,
  // picture and pop below act on the line where the slot was found. DishB is tried when DishA has
  // no free slot and FoodID2 is at least 1.
  if (i < 0 && S::FoodID2 >= 1) i = kitchen::FirstSlot(*gm, line = L::DishB, {0});
  if (i < 0) return;
  // Value 1 is a bare plate: no longer free for the next plate, yet still open to fish or shrimp
  // through the last number of their rows in Table.
  kitchen::Write(*gm, line, i, 1);
  if (Image* pic = kitchen::SlotPicture(*gm, line, i)) {
    pic->gameObject()->SetActive(true);
    pic->sprite.Set("restaurant5/plate");
  }
  kitchen::Pop(kitchen::SlotObject(*gm, line, i));
  kitchen::Play(Sfx::Dish);
  TutorialStep(0);
}

}  // namespace ze
