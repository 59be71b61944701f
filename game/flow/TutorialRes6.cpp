/*
 * Shows the pizza restaurant's panels as the spec lists them, with one extra action: step 7 also
 * resets the station copy on the panel's hand.
 */
#include "game/flow/TutorialRes6.h"

#include "game/core/GameSetting.h"
#include "game/kitchen/DragButton6.h"

namespace ze {

// The second table pairs level numbers with keys. Level 221 holds both the pizza and the chicken
// key, the same two that count as day-one keys.
const TutorialSpec& TutorialRes6::Spec() {
  static const TutorialSpec s{
      "TutorialRes6",
      11,
      {"TutorialChicken", "TutorialPizzaDay1"},
      {{221, "TutorialPizzaDay1", 0, true},
       {0, "TutorialChicken", 7, false, &MenuIs<2, 1>},
       {0, "TutorialMozarella", 8, false, &MenuIs<1, 2>},
       {0, "TutorialPeppers", 9, false, &MenuIs<1, 3>},
       {0, "TutorialMushroom", 10, false, &MenuIs<1, 4>},
       {0, "TutorialPepperoni", 11, false, &MenuIs<1, 5>}},
      {
          {221, {"TutorialPizzaDay1", "TutorialChicken"}},
          {223, {"TutorialMozarella"}},
          {226, {"TutorialPeppers"}},
          {228, {"TutorialMushroom"}},
          {230, {"TutorialPepperoni"}},
      },
      &isTutorial,
      &CurrentStep,
      "TutorialDay1",
  };
  return s;
}

void TutorialRes6::StepEffect(int n) {
  ActiveTutorial(n);
  // Step 7 is also the entry step of the chicken lesson, so the reset runs on that route too.
  if (n != 7) return;
  // The served pizza's oven, as the hand's station copy sees it, starts empty.
  if (GameObject* hand = handB5.get())
    if (auto* st = hand->GetComponent<DragButton6>()) st->ReSetTutorial();
}

}  // namespace ze
