// The sushi kitchen's station table (onion on soup, prices) and its named rules: plates,
// the rice cooker and soup machine, the mat's ingredients and the plates' garnish.
#include "game/kitchen/DragButton4.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/flow/TutorialRes4.h"
#include "game/kitchen/ItemFood.h"
#include "game/kitchen/SushiMachines.h"
#include "game/play/GameManage.h"
#include "game/play/ServingSlot.h"

namespace ze {

namespace {
using S = GameSetting;
using D = DragButton4;
using L = SlotLine;
void SetTutorialStep(int n) { TutorialRes4::SetStep(n); }
// Dish id of a plate that holds garnish but no sushi; Garnish sets it for steps whose added value
// is 0.
constexpr int kGarnishOnly = 100;
// Onion onto a machine's soup. Rules outside the table are made with the program, not at
// their first tap in a level.
const AssemblyRule kOnion{D::Onion, L::Tray, {{1, 2, 34, "soup-2"}}, Sfx::None, PopMode::Never, false,
                          &S::PanSoupUp};
}  // namespace

// The clamp also covers the low end: a count of 0 draws from folder 1. With a count of 2,
// "dish-sushi" becomes "Restaurant4/Up2/dish-sushi".
PathText DragButton4::PlatePicture(const char* name) {
  // Three plate pictures: four plates (or a larger stored count) draw the third.
  const int level = std::clamp(S::Dish_Bugger_Num, 1, 3);
  return PathText::Of("Restaurant4/Up", level, "/", name);
}

// The three empty lists mean that no tap here is settled by a table row. The table supplies the
// prices, the picture folder and the tutorial hooks, and NamedRule does the rest.
const StationTable& DragButton4::Table() {
  static const StationTable t{
      4,
      "Restaurant4/Up",
      {},
      {},
      {},
      {
          {D::PanSoup, 11, &S::PanSoupUp, &S::PriceSoup},
          {D::Rice, 3, &S::RiceUp, &S::PriceRice},
          {D::Seaweed, 4, &S::SeaweedUp, &S::PriceSeaWeed},
          {D::Tuna, 5, &S::TunaUp, &S::PriceTuna},
          {D::Salmon, 6, &S::SalmonUp, &S::PriceSalmon},
          {D::Avocado, 7, &S::AvocadoUp, &S::PriceAvocado},
          {D::Wasabi, 8, &S::WasabiUp, &S::PriceWasabi},
          {D::Ginger, 9, &S::GingerUp, &S::PriceGinger},
          {D::Onion, 12, &S::OnionUp, &S::PriceOnion},
          {D::Tea, 14, &S::TeaUp, &S::PriceTea},
      },
      &TutorialRes4::isTutorial,
      &SetTutorialStep,
  };
  return t;
}

void DragButton4::Start() {
  KitchenStation::Start();
  if (FoodID != PanSushi && FoodID != PanSoup) return;
  // Levels count from 1 and the list from 0, so level 2 takes entry 1. A list that is too short,
  // or an empty entry, keeps the animation already set.
  const int level = MachineLevel(FoodID == PanSushi ? S::PanSushiUp : S::PanSoupUp);
  if (level - 1 < int(animationSkeleton.size()) && animationSkeleton[size_t(level - 1)])
    skeletonAnim = animationSkeleton[size_t(level - 1)];
}

void DragButton4::OnEnable() {
  SetupTeaMachine();
  LoadPrice();
}

void DragButton4::SetupTeaMachine() {
  if (FoodID != Tea) return;
  // The tea machine has three levels; a value outside 1 to 3 starts no cups.
  if (S::TeaMachineUp < 1 || S::TeaMachineUp > 3) return;
  if (GameManage* gm = GetGameManage()) kitchen::StartDrinks(*gm, S::TeaMachineUp, float(S::TimeTea));
}

bool DragButton4::NamedRule(int kind) {
  switch (kind) {
    case Dish: PutPlate(); return true;
    case PanSushi: StartRice(); return true;
    case PanSoup: StartSoup(); return true;
    case Rice: case Seaweed: case Avocado: case Tuna: case Salmon: AddToMat(); return true;
    case TableSushi:
      // A station on the mat itself leaves the press to the mat: one handler per press.
      if (!GetComponent<ItemFood>())
        if (ItemFood* mat = ItemFood::intance.get()) mat->Press();
      return true;
    case Onion: {
      GameManage* gm = GetGameManage();
      if (!gm) return true;
      // Only the machine's bowls take onion.
      for (int i = 0; i < MachineLevel(S::PanSoupUp); ++i) {
        // One onion goes to the first bowl in state 1, and state 2 keeps that bowl from taking
        // another. These two numbers repeat the step in kOnion, which here supplies the picture,
        // level and dish id, so both places must change together.
        if (kitchen::Read(*gm, L::Tray, i) != std::optional<int>(1)) continue;
        kitchen::Write(*gm, L::Tray, i, 2);
        if (GameObject* bowl = kitchen::SlotObject(*gm, L::Tray, i)) {
          if (auto* img = bowl->GetComponent<Image>())
            img->sprite.Set(kitchen::Picture(table().folder, kOnion.level, kOnion.steps[0].picture));
          if (auto* s = bowl->GetComponent<ServingSlot>()) s->idFood = kOnion.steps[0].dishId;
        }
        break;
      }
      return true;
    }
    case Ginger: Garnish(true); return true;
    case Wasabi: Garnish(false); return true;
    default: return false;
  }
}

// The mat owns its roll, so emptying it from here cancels a roll too and leaves it usable.
void DragButton4::ClearSushiMat() {
  if (ItemFood* mat = ItemFood::intance.get()) mat->ResetTableSushi();
}

// Fills the first free place. Plates before it that are still empty, state 1, are redrawn at
// normal size on the way. With states 1, 0, 0 the first is redrawn, the second becomes a new plate
// and the third is left alone. If no place is free, there is no sound and no tutorial step.
void DragButton4::PutPlate() {
  GameManage* gm = GetGameManage();
  if (!gm) return;
  const PathText picture = PlatePicture("dish-sushi");
  const int n = kitchen::SlotCount(*gm, L::DishA);
  for (int i = 0; i < n; ++i) {
    const std::optional<int> s = kitchen::Read(*gm, L::DishA, i);
    Image* pic = kitchen::SlotPicture(*gm, L::DishA, i);
    if (s == std::optional<int>(1)) {
      if (pic) {
        pic->gameObject()->SetActive(true);
        pic->transform()->set_localScale({1, 1, 1});
        pic->sprite.Set(picture);
      }
      continue;
    }
    if (s != std::optional<int>(0)) continue;
    kitchen::Write(*gm, L::DishA, i, 1);
    if (pic) {
      pic->gameObject()->SetActive(true);
      pic->sprite.Set(picture);
      kitchen::Pop(pic->gameObject());
    }
    TutorialStep(1);
    kitchen::Play(Sfx::Dish);
    return;
  }
}

void DragButton4::StartRice() {
  GameManage* gm = GetGameManage();
  // There is a single rice cooker, slot 0, and it takes a new batch only when that slot holds 0.
  if (!gm || kitchen::Read(*gm, L::RoundPan, 0) != std::optional<int>(0)) return;
  kitchen::Write(*gm, L::RoundPan, 0, 1);
  if (skeletonAnim) skeletonAnim->SetActive(true);
  kitchen::StartClock(kitchen::SlotClock(*gm, L::RoundPan, 0), float(S::TimeRice), true, false, Halving::Whole);
  kitchen::Play(Sfx::TapFood);
  TutorialStep(2);
}

void DragButton4::StartSoup() {
  GameManage* gm = GetGameManage();
  // A running machine takes no second batch; its clock's end sets it idle.
  if (!gm || kitchen::Read(*gm, L::Machine, 0) != std::optional<int>(0)) return;
  // Soup uses the Machine slot and its clock while rice uses the RoundPan slot, so the two can
  // cook at the same time.
  kitchen::Write(*gm, L::Machine, 0, 1);
  if (skeletonAnim) skeletonAnim->SetActive(true);
  kitchen::StartClock(gm->ClockMachine.get(), float(S::TimeSoup), false, false, Halving::Whole);
}

void DragButton4::AddToMat() {
  ItemFood* mat = ItemFood::intance.get();
  if (!mat) return;
  // Kept because Add changes the mat, and the tutorial steps below depend on what lay there before
  // this ingredient.
  const int before = mat->state;
  // Whatever is not named here becomes salmon. That holds as long as NamedRule sends just these
  // five kinds; a sixth needs its own arm.
  const int bit = FoodID == Rice ? ItemFood::Rice : FoodID == Seaweed ? ItemFood::Seaweed
                  : FoodID == Avocado ? ItemFood::Avocado : FoodID == Tuna ? ItemFood::Tuna : ItemFood::Salmon;
  // A refused ingredient ends here, so the rice portion stays on show and nothing is counted.
  if (!mat->Add(bit)) return;
  switch (FoodID) {
    case Rice:
      gameObject()->SetActive(false);
      if (before == 0 && TutorialRuns()) {
        TutorialStep(5);
        if (!mat->riceCook.empty() && mat->riceCook[0]) mat->riceCook[0]->SetActive(false);
      }
      break;
    case Seaweed:
      if (before == 2) TutorialStep(5);
      break;
    case Tuna:
      // Tuna may move the tutorial on and then falls through to be counted like avocado and
      // salmon. Rice and seaweed break out before the count.
      if (before == 2) TutorialStep(6);
      [[fallthrough]];
    default:
      // Avocado, tuna and salmon count only when they add something.
      kitchen::CountAchievement();
      if (GameManage* gm = GetGameManage()) kitchen::CountTask(*gm);
  }
}

void DragButton4::Garnish(bool ginger) {
  GameManage* gm = GetGameManage();
  if (!gm) return;
  struct Step { int from, to, add; };
  // A step is state before, state after and the value added to the dish id. Both orders meet: a
  // plate in state 2 with dish 3 goes by ginger to 4 with 19 and by wasabi to 5 with 27, or by
  // wasabi to 3 with 11 and by ginger to 5 with 27. Plates without sushi go from 1 through 7 or 6
  // to 8. States 5 and 8 have both garnishes and take no more.
  static const Step kGinger[4] = {{2, 4, 16}, {3, 5, 16}, {1, 7, 0}, {6, 8, 0}};
  static const Step kWasabi[4] = {{2, 3, 8}, {4, 5, 8}, {1, 6, 0}, {7, 8, 0}};
  const Step* steps = ginger ? kGinger : kWasabi;
  const int n = kitchen::SlotCount(*gm, L::DishA);
  // Plates are the outer loop, so the lowest plate that can take the garnish gets it, whether or
  // not it holds sushi, and one tap serves one plate.
  for (int i = 0; i < n; ++i) {
    const std::optional<int> s = kitchen::Read(*gm, L::DishA, i);
    for (int k = 0; k < 4; ++k) {
      if (s != std::optional<int>(steps[k].from)) continue;
      kitchen::Write(*gm, L::DishA, i, steps[k].to);
      if (ServingSlot* slot = kitchen::SlotServing(*gm, L::DishA, i)) {
        if (GameObject* g = (ginger ? slot->ginger : slot->wasabi).get()) g->SetActive(true);
        // An added value of 0 replaces the id instead of raising it, so a plate with both
        // garnishes and no sushi still has 100.
        slot->idFood = steps[k].add ? slot->idFood + steps[k].add : kGarnishOnly;
      }
      kitchen::Play(Sfx::Dish);
      // Garnish counts only when it goes on a plate.
      kitchen::CountAchievement();
      kitchen::CountTask(*gm);
      return;
    }
  }
}

}  // namespace ze
