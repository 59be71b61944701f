// The donut and ice-cream kitchen's station table and its named rules (cone cooker,
// cone portions, coffee cups).
#include "game/kitchen/DragButton2.h"

#include "engine/anim/Animator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/flow/TutorialController.h"
#include "game/flow/TutorialRes3.h"
#include "game/play/GameManage.h"
#include "game/play/IndexUpgrade.h"

namespace ze {

namespace {
using S = GameSetting;
using D = DragButton2;
using L = SlotLine;
using K = KitchenStation;
constexpr Vector3 kItemPop{1.1f, 1.1f, 1};
void SetTutorialStep(int n) { TutorialRes3::SetStep(n); }
// The fried-donut row uses this setter together with TutorialController's own flag, while the rest
// of the table reports to TutorialRes3. The two tutorials keep separate steps.
void SetBurgerStep(int n) { TutorialController::SetStep(n); }
// A cone portion onto a plate. Rules outside the table are made with the program, not at
// their first tap in a level.
const AssemblyRule kCone{D::CreamFood, L::DishB, {{0, 1, 0, "ice-cream"}}, Sfx::Cheese, PopMode::Always, false,
                         &S::CreamUp};

// Donut plates: the folder of the dish, then its levels one after the other.
template <int Dish>
PathText DonutPicture() {
  // Levels are joined without a separator. For dish 3 with donut level 2, topping 1 at level 1 and
  // topping 3 at level 3 the path is "Restaurant3/Donut/donut-3/213". The table stores this
  // function's address, so the levels are read when a picture is asked for and an upgrade needs no
  // new table.
  PathText p;
  p << "Restaurant3/Donut/donut-" << Dish << "/" << S::DonutUp;
  switch (Dish) {
    case 2: p << S::DonutTopping1Up; break;
    case 3: p << S::DonutTopping1Up << S::DonutTopping3Up; break;
    case 4: p << S::DonutTopping2Up; break;
    case 5: p << S::DonutTopping2Up << S::DonutTopping3Up; break;
    default: break;
  }
  return p;
}

// Ice creams by flavour (0 vanilla, 1 strawberry, 2 chocolate) and tray state 2..5.
template <int Flavour, int State>
PathText IcePicture() {
  static const char* const names[3] = {"/ice-vanilla-", "/ice-strawberry-", "/ice-chocolate-"};
  // State 2 is a bare ice cream, whose folder depends on the flavour index alone; later states add
  // both topping indices. Strawberry in state 3, with cream level 2, indexStraw 1, indexTop1 2 and
  // indexTop2 1, gives "Restaurant3/Cream/Waffle2/icream121/ice-strawberry-2".
  const int f = Flavour == 0 ? IndexUpgrade::indexVanilla : Flavour == 1 ? IndexUpgrade::indexStraw
                                                                         : IndexUpgrade::indexChocolate;
  PathText p;
  p << "Restaurant3/Cream/Waffle" << S::CreamUp;
  if (State == 2)
    p << "/icreamSource" << f;
  else
    p << "/icream" << f << IndexUpgrade::indexTop1 << IndexUpgrade::indexTop2;
  p << names[Flavour] << (State - 1);
  return p;
}

template <int F>
Transition Flavour(int dish) {
  // A flavour goes onto a plate that holds just a cone, state 1. The table passes dishes 6, 10 and
  // 14, four apart, which leaves three ids after each flavour for its toppings.
  return {1, 2, dish, "", false, 0, &IcePicture<F, 2>};
}
// Topping n (1..3) on the ice cream of flavour F whose dish is `dish`.
template <int F, int N>
Transition IceTopping(int dish) {
  // Topping N needs state N + 1, so toppings go on in the order 1, 2, 3. The three flavours share
  // these states, and the required dish is what tells them apart. Topping 2 on strawberry takes
  // dish 11 in state 3 to dish 12 in state 4.
  return {N + 1, N + 2, dish + 1, "", true, dish, &IcePicture<F, N + 2>};
}
template <int N>
std::vector<Transition> IceToppings() {
  // The bases 5, 9 and 13 are one below the plain flavours. For vanilla, N = 1 asks for dish 6,
  // the bare ice cream, and N = 2 asks for 7, the dish that topping 1 left. Changing a flavour's
  // id in the table means changing its base here.
  return {IceTopping<0, N>(5 + N), IceTopping<1, N>(9 + N), IceTopping<2, N>(13 + N)};
}
}  // namespace

// The pan count picks the folder and the cream level the file: 2 and 3 give
// "Restaurant3/Up2/waffle-cooker3".
PathText DragButton2::EmptyCooker() {
  return PathText::Of("Restaurant3/Up", S::Square_Pan_Num, "/waffle-cooker", S::CreamUp);
}

// Donuts need no separate plate step, since the fried donut itself takes DishA from 0 to 1.
// Toppings 1 and 2 both start from state 1, so a donut takes one or the other. Topping 3 then
// looks at the dish: 2 becomes 3 and 4 becomes 5.
const StationTable& DragButton2::Table() {
  static const StationTable t{
      3,
      "Restaurant3/Up",
      {
          {D::DonutTopping1, L::DishA, {{1, 2, 2, "", true, 0, &DonutPicture<2>}}, Sfx::Cheese,
           PopMode::UnlessTweening, true, nullptr, 4, PopTarget::Picture, nullptr, nullptr, true},
          {D::DonutTopping2, L::DishA, {{1, 2, 4, "", true, 0, &DonutPicture<4>}}, Sfx::Cheese,
           PopMode::UnlessTweening, true},
          {D::DonutTopping3, L::DishA,
           {{2, 3, 3, "", true, 2, &DonutPicture<3>}, {2, 3, 5, "", true, 4, &DonutPicture<5>}}, Sfx::Cheese,
           PopMode::UnlessTweening, true},
          {D::Vanilla, L::DishB, {Flavour<0>(6)}, Sfx::Cheese, PopMode::UnlessTweening, false, nullptr, 10,
           PopTarget::Picture, nullptr, nullptr, true},
          {D::Strawberry, L::DishB, {Flavour<1>(10)}, Sfx::Cheese, PopMode::UnlessTweening},
          {D::Chocolate, L::DishB, {Flavour<2>(14)}, Sfx::Cheese, PopMode::UnlessTweening},
          {D::Topping1, L::DishB, IceToppings<1>(), Sfx::Cheese, PopMode::UnlessTweening, true},
          {D::Topping2, L::DishB, IceToppings<2>(), Sfx::Cheese, PopMode::UnlessTweening, true},
          {D::Topping3, L::DishB, IceToppings<3>(), Sfx::Cheese, PopMode::UnlessTweening, true},
      },
      {
          {D::Donut, L::RoundPan, "donut-cooking1", &S::DonutUp, nullptr, Sfx::Meat, false, 1, &S::TimeDonut,
           kItemPop, "restaurant3/up", true, true, true},
      },
      {
          {D::PanDonut, L::RoundPan, "Donut", &K::MeatCompletel, L::DishA,
           {0, 1, 1, "", false, 0, &DonutPicture<1>}, nullptr, PopMode::UnlessTutorial, 4, 12, nullptr,
           PopTarget::Picture, &TutorialController::isTutorial, &SetBurgerStep, true},
      },
      {
          {D::Donut, 3, &S::DonutUp, &S::PriceDonut},
          {D::DonutTopping1, 4, &S::DonutTopping1Up, &S::PriceDonutTopping1},
          {D::DonutTopping2, 5, &S::DonutTopping2Up, &S::PriceDonutTopping2},
          {D::DonutTopping3, 6, &S::DonutTopping3Up, &S::PriceDonutTopping3},
          {D::CreamFood, 9, &S::CreamUp, &S::PriceCream},
          {D::Vanilla, 13, &S::VanillaUp, &S::PriceVanilla},
          {D::Strawberry, 14, &S::StrawberryUp, &S::PriceStrawberry},
          {D::Chocolate, 15, &S::ChocolateUp, &S::PriceChocolate},
          {D::Topping1, 10, &S::Topping1Up, &S::PriceTopping1},
          {D::Topping2, 11, &S::Topping2Up, &S::PriceTopping2},
          {D::Topping3, 12, &S::Topping3Up, &S::PriceTopping3},
          {D::Coffe, 17, &S::CoffeUp, &S::PriceCoffe},
      },
      &TutorialRes3::isTutorial,
      &SetTutorialStep,
  };
  return t;
}

// The coffee clocks and the price come before the name check, so a hand copy gets both and skips
// just the picture.
void DragButton2::OnEnable() {
  SetupCoffeeMachine();
  // Every price, the cone's too, is read as its station shows.
  LoadPrice();
  // A tutorial's hand copy of a station keeps its own picture.
  if (gameObject()->name() == "hand") return;
  auto* img = gameObject()->GetComponent<Image>();
  if (!img) return;
  switch (FoodID) {
    case CreamFood: img->sprite.Set(PathText::Of("Restaurant3/Up", S::CreamUp, "/ice-cream")); break;
    case PanDonut: img->sprite.Set(PathText::Of("Restaurant3/Up", S::Round_Pan_Num, "/stove")); break;
    case PanCream: img->sprite.Set(EmptyCooker()); break;
    default: break;
  }
}

void DragButton2::SetupCoffeeMachine() {
  if (FoodID != Coffe) return;
  if (GameManage* gm = GetGameManage()) kitchen::StartDrinks(*gm, S::CoffeMachineUp, float(S::TimeMachineCoffe));
}

void DragButton2::Tap() {
  // Read before the base tap, so the code below judges the donut as it was when the tap arrived.
  const bool fried = FoodID == PanDonut && MeatCompletel;
  KitchenStation::Tap();
  // The tutorial's donut counts as taken from the first fryer.
  if (fried && TutorialRuns())
    if (GameManage* gm = GetGameManage(); gm && !gm->Round_Pan.empty() && gm->Round_Pan[0])
      if (auto* first = gm->Round_Pan[0]->GetComponent<KitchenStation>()) first->MeatCompletel = false;
}

bool DragButton2::NamedRule(int kind) {
  switch (kind) {
    case PanCream: TapCooker(); return true;
    case CreamFood: TakePortion(); return true;
    default: return false;
  }
}

void DragButton2::TapCooker() {
  GameManage* gm = GetGameManage();
  if (!gm) return;
  // A tap on a filled cooker takes finished cones or throws burnt ones, and does nothing while
  // they still bake. An empty read counts as not filled here, but the start below asks for a real
  // 0, so it starts nothing either.
  if (kitchen::Read(*gm, L::SquarePan, PanSucsageID).value_or(0) != 0) {
    if (SucsageComplete) TakeCones();
    else if (burn) ThrowCones();
    return;
  }
  if (kitchen::Read(*gm, L::SquarePan, 0) == std::optional<int>(0)) StartCones();
}

void DragButton2::StartCones() {
  GameManage* gm = GetGameManage();
  kitchen::Write(*gm, L::SquarePan, 0, 1);
  Image* pic = kitchen::SlotPicture(*gm, L::SquarePan, 0);
  if (pic) {
    if (auto* anim = pic->gameObject()->GetComponentInParent<Animator>(true)) {
      anim->set_enabled(true);
      anim->SetTrigger("CreamCook");
    }
    pic->gameObject()->SetActive(true);
    // The picture comes from the burger kitchen's folder at the sausage level, so changing that
    // picture or level changes the cooker too.
    pic->sprite.Set(kitchen::Picture("restaurant0/up", S::SausageUp, "sausage1"));
    kitchen::SpawnEffect("cookingSmoke", pic->gameObject());
  }
  kitchen::StartClock(kitchen::SlotClock(*gm, L::SquarePan, 0), float(S::TimeCream), true, false, Halving::Whole);
  kitchen::Play(Sfx::TapFood);
  // The tutorial leaves here, which keeps the cooker's first child visible. Outside it, the child
  // is hidden during baking and ResetCooker shows it again, both under the same notFireActive
  // test.
  if (TutorialRuns()) return TutorialStep(6);
  if (GameData::notFireActive && transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
}

// Takes the cooker as a parameter because the tutorial may reset another one than the station
// tapped. It restores the look and the finished flag; the slot value and the clock remain the
// caller's work.
void DragButton2::ResetCooker(KitchenStation& cooker) {
  cooker.SucsageComplete = false;
  if (auto* anim = cooker.gameObject()->GetComponent<Animator>()) anim->set_enabled(false);
  if (auto* img = cooker.gameObject()->GetComponent<Image>()) img->sprite.Set(EmptyCooker());
  if (GameData::notFireActive && cooker.transform()->childCount() > 0)
    cooker.transform()->GetChild(0)->gameObject()->SetActive(true);
}

void DragButton2::TakeCones() {
  GameManage* gm = GetGameManage();
  const int level = PlayerPrefs::GetInt("PanCreamUp", 1);
  // Level 1 gives one portion and level 2 gives two; any other stored value gives three.
  const int portions = level == 1 ? 1 : level == 2 ? 2 : 3;
  for (int i = 0; i < portions; ++i) {
    // Portions fill the tray from slot 0 and overwrite what is there, so they do not add up: with
    // one left, a level 3 cooker makes the tray hold three, not four.
    kitchen::Write(*gm, L::Tray, i, 1);
    if (GameObject* p = kitchen::SlotObject(*gm, L::Tray, i)) p->SetActive(true);
  }
  KitchenStation* cooker = this;
  if (TutorialRuns()) {
    TutorialStep(8);
    if (!gm->Square_Pan.empty() && gm->Square_Pan[0])
      if (auto* first = gm->Square_Pan[0]->GetComponent<KitchenStation>()) cooker = first;
  }
  ResetCooker(*cooker);
  Image* pic = kitchen::SlotPicture(*gm, L::SquarePan, PanSucsageID);
  // The name must match the effect that StartCones spawned, with the "(Clone)" ending of an
  // instantiated copy.
  if (pic) kitchen::DestroyChild(pic->gameObject(), "cookingSmoke(Clone)");
  if (GameObject* clock = kitchen::SlotClock(*gm, L::SquarePan, PanSucsageID)) clock->SetActive(false);
  kitchen::Write(*gm, L::SquarePan, PanSucsageID, 0);
  if (pic) pic->gameObject()->SetActive(true);
  kitchen::Play(Sfx::TapFood);
}

void DragButton2::ThrowCones() {
  kitchen::RefreshCoinText();
  ResetCooker(*this);
  // The cooker has no pan row in the table because its taps go through TapCooker, so ThrowBurnt
  // gets its rule from here. The transition stays empty, as burnt cones reach no plate.
  static const PanTapRule cones{PanCream, L::SquarePan, "Sausage", &K::SucsageComplete, L::DishB, {}};
  ThrowBurnt(cones);
}

void DragButton2::TakePortion() {
  // With no plate free for a cone, the portion stays visible and can be tapped again.
  if (!Assemble(kCone)) return;
  gameObject()->SetActive(false);
  TutorialStep(9);
  // In the tutorial the first entry of Fried is hidden as well, because the tapped object need not
  // be that one.
  if (TutorialRuns())
    if (GameManage* gm = GetGameManage(); gm && !gm->Fried.empty() && gm->Fried[0]) gm->Fried[0]->SetActive(false);
}

}  // namespace ze
