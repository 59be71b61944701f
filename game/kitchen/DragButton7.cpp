// The sandwich kitchen's named rules: bread oven, boards and fillings, donut fryer and
// dishes, soup machine and soda glasses.
#include "game/kitchen/DragButton7.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/flow/TutorialController.h"
#include "game/flow/TutorialRes7.h"
#include "game/kitchen/FoodManager7.h"
#include "game/play/GameManage.h"
#include "game/play/ImageSW.h"
#include "game/play/ServingSlot.h"
#include "game/play/TopBar.h"

namespace ze {

namespace {
using S = GameSetting;
using D = DragButton7;
using L = SlotLine;
namespace k = kitchen;
constexpr Vector3 kSmallPop{1.07f, 1.07f, 1};
void SetTutorialStep(int n) { TutorialRes7::SetStep(n); }
FoodManager7* Pictures() { return FoodManager7::intance.get(); }
// The caller names the sprite by its field, so the picture manager is looked up in one place.
// Without a manager the image is still switched on and keeps the sprite it had.
void ShowAs(Image* img, Sprite FoodManager7::*field) {
  if (!img) return;
  img->gameObject()->SetActive(true);
  if (FoodManager7* m = Pictures()) img->sprite = m->*field;
}
// Slots on the left of the bread oven pop mirrored and stay mirrored.
void PopBun(GameObject* g, int slot) {
  if (!g || slot < 0 || slot > 3) return;
  // Even slots are the mirrored ones: slot 0 goes to x scale -1.07 and settles at -1, slot 1 goes
  // to 1.07 and settles at 1. An ordinary pop scale would turn the mirrored buns round.
  const float side = slot % 2 == 0 ? -1.f : 1.f;
  Transform* t = g->transform();
  // Stops a pop still running on this bun, which would otherwise pull the scale against the new
  // one.
  Tweens::Kill(g);
  Ref<GameObject> keep(g);
  Tweens::Scale(t, {1.07f * side, 1.07f, 1}, 0.2f).OnComplete([keep, side] {
    if (GameObject* o = keep.get()) Tweens::Scale(o->transform(), {side, 1, 1}, 0.2f);
  });
}
void LoseLevelIfBinLoses() {
  if (k::BinLoses(S::isFinish))
    if (TopBar* bar = TopBar::instance.get()) bar->CallGameLost();
}
}  // namespace

// The three empty lists are the rules that NamedRule carries out in code; prices and the tutorial
// hooks come from here.
const StationTable& DragButton7::Table() {
  static const StationTable t{
      7,
      "Restaurant7/",
      {},
      {},
      {},
      {
          {D::Soup, 14, &S::Soup7Up, &S::PriceSoup7},
          {D::Bun, 5, &S::Bun7Up, &S::PriceBun7},
          {D::Salad, 11, &S::Salad7Up, &S::PriceSalad7},
          {D::Cheese, 12, &S::Cheese7Up, &S::PriceCheese7},
          {D::Tomato, 13, &S::Tomato7Up, &S::PriceTomato7},
          {D::Meat, 7, &S::Meat7Up, &S::PriceMeat7},
          {D::Donut, 6, &S::Donut7Up, &S::PriceDonut7},
          {D::Soda, 8, &S::Soda7Up, &S::PriceSoda7},
      },
      &TutorialRes7::isTutorial,
      &SetTutorialStep,
  };
  return t;
}

void DragButton7::OnEnable() {
  StartSodaClocks();
  LoadPrice();
}

void DragButton7::Tap() {
  if (!NamedRule(FoodID)) KitchenStation::Tap();
}

// An image that is no raycast target lets pointer events pass it by. Pans are switched off when
// cooking starts and again when they are emptied.
void DragButton7::TakesTaps(GameObject* slot, bool on) {
  if (auto* img = slot ? slot->GetComponent<Image>() : nullptr) img->raycastTarget = on;
}

// Every path returns true, so taps in this kitchen are settled here. The null test also covers the
// helpers for buns, boards and donuts, which use the manager untested.
bool DragButton7::NamedRule(int kind) {
  GameManage* gm = GetGameManage();
  if (!gm) return true;
  switch (kind) {
    case Soup:
      if (k::Read(*gm, L::Machine, 0) == std::optional<int>(0)) StartMachine();
      k::Play(Sfx::TapFood);
      break;
    case Bun: StartBun(); break;
    case BunPan: TapBunPan(); break;
    case Meat: AddMeat(); break;
    case Salad:
    case Cheese:
    case Tomato: AddFilling(kind); break;
    case Donut: StartDonut(); break;
    case DonutPan: TapDonutPan(); break;
    default: break;  // a running machine finishes its batch; soda stations have no tap
  }
  return true;
}

// One animation serves all bun slots, so it shows while at least one clock is active. With two
// buns baking, taking out the first leaves it on.
void DragButton7::CheckBreadOven() {
  GameManage* gm = GetGameManage();
  FoodManager7* m = Pictures();
  if (!gm || !m || !m->timeBreadSpine) return;
  bool any = false;
  for (int i = 0; i < k::SlotCount(*gm, L::RoundPan); ++i)
    if (GameObject* c = k::SlotClock(*gm, L::RoundPan, i); c && c->activeSelf()) any = true;
  m->timeBreadSpine->gameObject()->SetActive(any);
}

void DragButton7::StartBun() {
  GameManage* gm = GetGameManage();
  const int i = k::FirstSlot(*gm, L::RoundPan, {0});
  if (i < 0) return;
  k::Write(*gm, L::RoundPan, i, 1);
  Image* bun = k::SlotPicture(*gm, L::RoundPan, i);
  ShowAs(bun, &FoodManager7::bun);
  TakesTaps(k::SlotObject(*gm, L::RoundPan, i), false);
  if (bun)
    if (GameObject* smoke = k::SpawnEffect("cookingSmoke", bun->gameObject()); smoke && (i == 2 || i == 3)) {
      // Smoke in slots 2 and 3 gets a sorting order of its own, 4, in place of its parent's. An
      // existing Canvas is used again and one is added only if there is none.
      auto* c = smoke->GetComponent<Canvas>() ? smoke->GetComponent<Canvas>() : smoke->AddComponent<Canvas>();
      c->overrideSorting = true;
      c->sortingOrder = 4;
    }
  // Shown directly because this bun's clock starts further down; CheckBreadOven goes by active
  // clocks and could not count it yet.
  if (FoodManager7* m = Pictures(); m && m->timeBreadSpine) m->timeBreadSpine->gameObject()->SetActive(true);
  if (bun) PopBun(bun->gameObject(), i);
  k::StartClock(k::SlotClock(*gm, L::RoundPan, i), float(S::TimeBun7), false, false, Halving::Whole);
  k::Play(Sfx::Meat);
  TutorialStep(1);
}

// PanMeatID is the bun slot this station stands for, and MeatCompletel here means the bread is
// baked. A baked bun moves to a free board; a burnt one goes to the bin.
void DragButton7::TapBunPan() {
  GameManage* gm = GetGameManage();
  const int p = PanMeatID;
  GameObject* slot = k::SlotObject(*gm, L::RoundPan, p);
  Image* bun = k::SlotPicture(*gm, L::RoundPan, p);
  if (MeatCompletel) {
    const int i = k::FirstSlot(*gm, L::DishA, {0});
    // With no free board nothing changes: the bun stays done and can be tapped again.
    if (i >= 0) {
      k::Write(*gm, L::DishA, i, 1);
      Image* board = k::SlotPicture(*gm, L::DishA, i);
      ShowAs(board, &FoodManager7::subway);
      k::Play(Sfx::TapFood);
      MeatCompletel = false;
      // Must be off before CheckBreadOven at the end, or the oven would still look busy on account
      // of this bun.
      if (GameObject* clock = k::SlotClock(*gm, L::RoundPan, p)) clock->SetActive(false);
      if (bun) k::DestroyChild(bun->gameObject(), "cookingSmoke(Clone)");
      k::Write(*gm, L::RoundPan, p, 0);
      if (bun) bun->gameObject()->SetActive(false);
      if (TutorialRuns()) {
        // The done flag is kept per station, so in the tutorial slot 0's station is cleared as
        // well as the one tapped.
        if (GameObject* first = k::SlotObject(*gm, L::RoundPan, 0))
          if (auto* st = first->GetComponent<KitchenStation>()) st->MeatCompletel = false;
        TutorialStep(3);
      }
      if (!TutorialController::isTutorial && board) k::Pop(board->gameObject(), kPopScale);
      TakesTaps(slot, false);
    }
  } else if (burn) {
    gm->RecycleBinAnim();
    k::Play(Sfx::TapFood);
    if (bun) k::DestroyChild(bun->gameObject(), "burnSmoke(Clone)");
    if (GameObject* child = gameObject()->FindChild("Bun")) child->SetActive(false);
    k::Write(*gm, L::RoundPan, p, 0);
    burn = false;
    // Asked after this pan is set to 0 and its burn flag is down, so the answer covers the other
    // pans: hasBurn stays true if another one is still burnt.
    S::hasBurn = k::AnyBurntPan(*gm);
    S::hasBin = true;
    TakesTaps(slot, false);
    LoseLevelIfBinLoses();
  }
  CheckBreadOven();
}

void DragButton7::AddMeat() {
  GameManage* gm = GetGameManage();
  // The index serves both the board slots and the sw list, so the shorter of the two sets the
  // limit.
  const int n = std::min(k::SlotCount(*gm, L::DishA), int(sw.size()));
  for (int i = 0; i < n; ++i) {
    ImageSW* s = sw[size_t(i)].get();
    // Meat goes on a bare board, value 1. With boards at 2, 1, 1 a tap fills the second and leaves
    // the third for the next tap.
    if (!s || k::Read(*gm, L::DishA, i) != std::optional<int>(1) || (s->meat1 && s->meat1->activeSelf())) continue;
    if (s->meat1) s->meat1->SetActive(true);
    if (s->meat2) s->meat2->SetActive(true);
    k::Write(*gm, L::DishA, i, 2);
    // The id is taken after the meat layers are switched on, and the serving slot holds 0 or an
    // older id until then.
    if (ServingSlot* slot = k::SlotServing(*gm, L::DishA, i)) slot->idFood = s->SetIdSubway();
    k::Play(Sfx::Dish);
    if (Image* board = k::SlotPicture(*gm, L::DishA, i)) k::Pop(board->gameObject(), kSmallPop, true);
    k::CountTask(*gm);
    k::CountAchievement();
    TutorialStep(10);
    return;
  }
}

void DragButton7::AddFilling(int kind) {
  GameManage* gm = GetGameManage();
  const int n = std::min(k::SlotCount(*gm, L::DishA), int(sw.size()));
  for (int i = 0; i < n; ++i) {
    ImageSW* s = sw[size_t(i)].get();
    // Fillings need meat first, since AddMeat is what sets 2. The value then stays 2; whether a
    // filling is on is read from its layer.
    if (!s || k::Read(*gm, L::DishA, i) != std::optional<int>(2)) continue;
    GameObject* layer = (kind == Salad ? s->salad : kind == Cheese ? s->cheese : s->tomato).get();
    // Moves on to the next board instead of ending the tap: if the first board has cheese, a
    // second cheese tap goes to the next meat board without it.
    if (!layer || layer->activeSelf()) continue;
    layer->SetActive(true);
    // Asked for again after each filling, so that the slot's id keeps up with what is on the
    // board.
    if (ServingSlot* slot = k::SlotServing(*gm, L::DishA, i)) slot->idFood = s->SetIdSubway();
    k::Play(Sfx::Dish);
    if (Image* board = k::SlotPicture(*gm, L::DishA, i)) k::Pop(board->gameObject(), kSmallPop, true);
    k::CountTask(*gm);
    k::CountAchievement();
    if (kind == Salad) TutorialStep(4);
    return;
  }
}

void DragButton7::StartDonut() {
  GameManage* gm = GetGameManage();
  const int i = k::FirstSlot(*gm, L::SquarePan, {0});
  if (i < 0) return;
  k::Write(*gm, L::SquarePan, i, 1);
  Image* donut = k::SlotPicture(*gm, L::SquarePan, i);
  ShowAs(donut, &FoodManager7::donut);
  // The pan takes no taps while the donut cooks, so TapDonutPan is not reached by a tap on raw
  // dough.
  TakesTaps(k::SlotObject(*gm, L::SquarePan, i), false);
  if (donut) {
    k::SpawnEffect("cookingSmoke", donut->gameObject());
    k::Pop(donut->gameObject(), kSmallPop);
  }
  k::StartClock(k::SlotClock(*gm, L::SquarePan, i), float(S::TimeDonut7), true, false, Halving::Whole);
  k::Play(Sfx::TapFood);
}

// Works like TapBunPan, on the fryer slot given by PanSucsageID and with SucsageComplete as the
// done flag. There is no board to fill: the donut goes onto its dish ready to serve.
void DragButton7::TapDonutPan() {
  GameManage* gm = GetGameManage();
  const int q = PanSucsageID;
  GameObject* slot = k::SlotObject(*gm, L::SquarePan, q);
  Image* donut = k::SlotPicture(*gm, L::SquarePan, q);
  if (SucsageComplete) {
    const int i = k::FirstSlot(*gm, L::DishB, {0});
    // With no free dish the donut stays in the fryer, still done.
    if (i < 0) return;
    // A donut has no variants, so its id is a constant, unlike a sandwich's, which comes from
    // SetIdSubway.
    if (ServingSlot* s = k::SlotServing(*gm, L::DishB, i)) s->idFood = 8;
    k::Write(*gm, L::DishB, i, 1);
    Image* dish = k::SlotPicture(*gm, L::DishB, i);
    ShowAs(dish, &FoodManager7::donutDone);
    k::Play(Sfx::TapFood);
    SucsageComplete = false;
    if (donut) k::DestroyChild(donut->gameObject(), "cookingSmoke(Clone)");
    if (GameObject* clock = k::SlotClock(*gm, L::SquarePan, q)) clock->SetActive(false);
    k::Write(*gm, L::SquarePan, q, 0);
    if (donut) donut->gameObject()->SetActive(false);
    if (dish) k::Pop(dish->gameObject(), kPopScale);
    TakesTaps(slot, false);
    return;
  }
  if (!burn) return;
  gm->RecycleBinAnim();
  k::Play(Sfx::TapFood);
  if (donut) k::DestroyChild(donut->gameObject(), "burnSmoke(Clone)");
  if (GameObject* child = gameObject()->FindChild("DonutCook")) child->SetActive(false);
  k::Write(*gm, L::SquarePan, q, 0);
  burn = false;
  // As with buns, the pan is emptied and its flag lowered first, so that it does not count as
  // burnt itself.
  S::hasBurn = k::AnyBurntPan(*gm);
  S::hasBin = true;
  TakesTaps(slot, false);
  LoseLevelIfBinLoses();
}

void DragButton7::StartMachine() {
  GameManage* gm = GetGameManage();
  if (!gm) return;
  // Written before the clock starts; the Soup case starts the machine on 0 alone, so taps during a
  // batch make a sound and nothing more.
  k::Write(*gm, L::Machine, 0, 1);
  if (FoodManager7* m = Pictures(); m && m->soupSpine) m->soupSpine->gameObject()->SetActive(true);
  GameObject* clock = gm->ClockMachine.get();
  if (!clock) return;
  if (Transform* parent = clock->transform()->parent())
    if (GameObject* smoke = parent->gameObject()->FindChild("Machine/cookingSmoke")) smoke->SetActive(true);
  k::StartClock(clock, float(S::TimeSoup7), false, false, Halving::Whole);
}

void DragButton7::StartSodaClocks() {
  // Each station of this kitchen comes here from OnEnable, and all but the soda station leave at
  // once, so the glasses are not started several times over.
  if (FoodID != Soda) return;
  if (GameManage* gm = GetGameManage()) k::StartDrinks(*gm, S::MachineSoda7Up, float(S::TimeSoda7));
}

}  // namespace ze
