/*
 * Supplies the pizza kitchen's clock settings and the reactions of an oven clock to its two
 * endings. The table is handed to the shared cooking clock, whose hooks OnCooked and OnBurnt then
 * change the serving slot's idFood and the layer pictures. Both hooks depend on the order of
 * listItemBurn.
 */
#include "game/kitchen/TimeCooking6.h"

#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/flow/TutorialRes6.h"
#include "game/kitchen/KitchenStation.h"
#include "game/kitchen/PizzaCook.h"
#include "game/play/ServingSlot.h"

namespace ze {

namespace {
using S = GameSetting;
using K = KitchenStation;
void SetTutorialStep(int n) { TutorialRes6::SetStep(n); }
// A missing image or a list that is too short leaves the picture as it was.
void SetSprite(const Ref<Image>& img, const std::vector<Sprite>& list, size_t i) {
  if (img && i < list.size()) img->sprite = list[i];
}
}  // namespace

const ClockTable& TimeCooking6::Table() {
  static const ClockTable t{
      "Restaurant6/Up",
      {
          {Sucsage, ClockKind::PanItem, SlotLine::SquarePan, "PizzaCook", &K::SucsageComplete,
           "Restaurant6/bun-pizza-done", "Restaurant6/bun-pizza-burn", "Music/hotdog_burn", nullptr, 0.25f, true, 4},
          {Coke, ClockKind::Drink},
          {Machine, ClockKind::Machine},
      },
      13, "soda", &S::SodaPizzaUp, -1, -1,
      14, "Machine0", &S::ChickenMachineUp,
      &TutorialRes6::isTutorial, &SetTutorialStep, &TutorialRes6::CurrentStep,
      true, true, nullptr, false, false, true, true, false,
  };
  return t;
}

// The recipe id comes from the PizzaCook above the image, while the slot is searched from the
// clock's own object. Without a PizzaCook the slot gets -1.
void TimeCooking6::OnCooked(const ClockKind&) {
  PizzaCook* cook = img ? img->gameObject()->GetComponentInParent<PizzaCook>(true) : nullptr;
  if (ServingSlot* s = gameObject()->GetComponentInParent<ServingSlot>(true)) s->idFood = cook ? cook->SetIdFood() : -1;
  // Index 5 is the baked mozzarella, so the list needs six entries for this to show.
  SetSprite(mozarella, listItemBurn, 5);
  if (TutorialRes6::isTutorial) S::ActiveSauce = false;
}

// Setting -1 takes back the recipe id that OnCooked gave the slot.
void TimeCooking6::OnBurnt(const ClockKind&) {
  if (ServingSlot* s = gameObject()->GetComponentInParent<ServingSlot>(true)) s->idFood = -1;
  size_t i = 0;
  // The layers must stand in the same order as the first five sprites: sauce, for example, is
  // fourth here and takes index 3.
  for (const Ref<Image>* layer : {&mozarella, &peppers, &mushroom, &sauce, &pepperoni}) SetSprite(*layer, listItemBurn, i++);
}

}  // namespace ze
