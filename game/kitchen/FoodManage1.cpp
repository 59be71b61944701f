/*
 * Switches on the trays and machines that the three menu numbers call for, then asks for the
 * tutorial panel in Start. Nothing is switched off here, so a station the menu leaves out keeps
 * the state the scene gave it.
 */
#include "game/kitchen/FoodManage1.h"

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

void FoodManage1::OnEnable() {
  instance = this;
  const int f1 = S::FoodID1, f2 = S::FoodID2;
  if (f1 == 2) Show(guacaole);
  if (f1 == 3 || f1 == 4) Show(guacaole), Show(chilli);
  if (f2 == 1 || f2 == 2) Show(taco), Show(meat);
  if (f2 == 2) Show(SaladTaco);
  if (S::FoodID3 == 1) Show(MachineNacho), Show(NachoTable);
}

void FoodManage1::Start() {
  if (StepTutorial::HasTutorial("TutorialNacho")) kitchen::ShowTutorialPanel("Prefab/Tutorial/TutorialRes2", "TutorialRes2");
}

}  // namespace ze
