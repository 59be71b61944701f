/*
 * Supplies the sandwich kitchen's clock settings and draws the results that the table leaves
 * without picture names. The hooks take their sprites from the shared FoodManager7 and keep the
 * old picture while it is absent. Cooked and burnt items also make their slot tappable again, and
 * a burnt bun goes on to update the oven.
 */
#include "game/kitchen/TimeCooking7.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/flow/TutorialRes7.h"
#include "game/kitchen/DragButton7.h"
#include "game/kitchen/FoodManager7.h"

namespace ze {

namespace {
using S = GameSetting;
using K = KitchenStation;
void SetTutorialStep(int n) { TutorialRes7::SetStep(n); }
}  // namespace

// Built on the first call and then shared by reference. The values are positional, so their order
// must follow the fields of ClockTable and ClockKind.
const ClockTable& TimeCooking7::Table() {
  static const ClockTable t{
      "Restaurant7/",
      {
          {Bun, ClockKind::PanItem, SlotLine::RoundPan, "Bun", &K::MeatCompletel, "", "", "music/meat_burn", nullptr,
           0.5f, true, 2},
          {Donut, ClockKind::PanItem, SlotLine::SquarePan, "DonutCook", &K::SucsageComplete, "", "",
           "Music/hotdog_burn", nullptr, 0.25f, false, -1},
          {Coke, ClockKind::Drink},
          {Machine, ClockKind::Machine},
      },
      9, "", nullptr, -1, -1,
      10, "", &S::MachineSoup7Up,
      &TutorialRes7::isTutorial, &SetTutorialStep, &TutorialRes7::CurrentStep,
      false, true, nullptr, false, false, false, true, false,
  };
  return t;
}

void TimeCooking7::OnCooked(const ClockKind& c) {
  FoodManager7* m = FoodManager7::intance.get();
  if (img && m) img->sprite = c.option == Bun ? m->bunDone : m->donutDone;
  // The done item's slot takes taps again.
  if (Transform* p = transform()->parent()) DragButton7::TakesTaps(p->gameObject(), true);
}

void TimeCooking7::OnBurnt(const ClockKind& c) {
  FoodManager7* m = FoodManager7::intance.get();
  if (img && m) img->sprite = c.option == Bun ? m->bunFire : m->donutFire;
  if (Transform* p = transform()->parent()) DragButton7::TakesTaps(p->gameObject(), true);
  // A burnt donut is finished here; the steps below concern the bread oven only.
  if (c.option != Bun) return;
  // Only slots 2 and 3 give the smoke a sorting order of its own.
  if ((IDClock == 2 || IDClock == 3) && GetStation())
    if (GameObject* smoke = GetStation()->gameObject()->FindChild("Bun/burnSmoke(Clone)")) {
      // An existing Canvas is reused, so a repeated burn does not add a second one.
      auto* cv = smoke->GetComponent<Canvas>() ? smoke->GetComponent<Canvas>() : smoke->AddComponent<Canvas>();
      cv->overrideSorting = true;
      cv->sortingOrder = 4;
    }
  // The oven's animation runs while any other of its clocks still shows.
  gameObject()->SetActive(false);
  // This must follow SetActive(false), or the check would still find this clock showing.
  if (auto* st = dynamic_cast<DragButton7*>(GetStation())) st->CheckBreadOven();
}

// The table gives no soda picture, so the full glass is drawn here.
void TimeCooking7::OnDrinkFull() {
  if (FoodManager7* m = FoodManager7::intance.get(); m && img) img->sprite = m->soda1;
}

}  // namespace ze

namespace ze {
// Hides the soup animation once the batch is done.
void TimeCooking7::OnMachineDone() {
  if (FoodManager7* m = FoodManager7::intance.get(); m && m->soupSpine) m->soupSpine->gameObject()->SetActive(false);
}
}  // namespace ze
