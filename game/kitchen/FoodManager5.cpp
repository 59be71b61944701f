/*
 * Opens the toppings, the shrimp line and the soup machine as the three menu numbers grow, and
 * asks for the tutorial panel in Start. Each topping goes with its tray, and a number outside its
 * range leaves that group as the scene has it.
 */
#include "game/kitchen/FoodManager5.h"

#include "game/core/GameSetting.h"
#include "game/flow/TutorialStep.h"
#include "game/kitchen/KitchenSlots.h"

namespace ze {

namespace {
using S = GameSetting;
void Show(const Ref<GameObject>& g) {
  if (g) g->SetActive(true);
}
}  // namespace

void FoodManager5::OnEnable() {
  instance = this;
  if (S::FoodID1 >= 1 && S::FoodID1 <= 3) {
    Show(mazine), Show(tray_mazine);
    if (S::FoodID1 >= 2) Show(lettuce), Show(tray_lettuce);
  }
  if (S::FoodID2 >= 1 && S::FoodID2 <= 3) {
    Show(shrimp);
    if (S::FoodID2 >= 2) Show(salad);
    if (S::FoodID2 == 3) Show(lemond);
  }
  if (S::FoodID3 == 1) Show(machine);
}

void FoodManager5::Start() {
  if (StepTutorial::HasTutorial("TutorialLettuce"))
    kitchen::ShowTutorialPanel("Prefab/Tutorial/TutorialRes5", "TutorialRes5");
}

}  // namespace ze
