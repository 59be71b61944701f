/*
 * Opens ovens, topping trays and the chicken corner from stored counts and the level's menu. The
 * chicken machine's level decides how many plates are shown, unlocked and badged, through one
 * shared helper, so these three agree.
 */
#include "game/kitchen/FoodManager6.h"

#include <algorithm>

#include "game/core/GameSetting.h"
#include "game/flow/TutorialStep.h"
#include "game/kitchen/KitchenSlots.h"
#include "game/play/PlayObjects.h"

namespace ze {

namespace {
using S = GameSetting;
// Entries lo..hi-1 of a scene list, never past its end.
void ShowRange(const std::vector<Ref<GameObject>>& list, int lo, int hi, bool on) {
  hi = std::min(hi, int(list.size()));
  for (int i = std::max(lo, 0); i < hi; ++i) SetShown(list[size_t(i)], on);
}
// The machine's level serves as the plate count, so a level of 0 still gives one plate and 5 gives
// three.
int ChickenPlates() { return std::clamp(S::ChickenMachineUp, 1, 3); }
}  // namespace

void FoodManager6::OnEnable() {
  instance = this;
  // Starts at 1, so entry 0 is never touched; a Square_Pan_Num of 3 hides entries 1 and 2.
  ShowRange(LockOven, 1, S::Square_Pan_Num, false);
  const int f1 = S::FoodID1;
  if (f1 >= 1 && f1 <= 5) {
    // The order is the menu order, and lock entry i belongs to tray i + 1. With f1 = 3 the first
    // three trays show and lock entries 0 and 1 go.
    Ref<GameObject>* trays[] = {&Sauce, &Mozarella, &Peppers, &Mushrooms, &Pepperoni};
    for (int i = 0; i < f1; ++i) SetShown(*trays[i], true);
    // Every tray the menu opens drops its lock mark, not only the newest.
    ShowRange(LockItemPizza, 0, f1 - 1, false);
  }
  if (S::FoodID2 == 1) {
    SetShown(ChickenTray, true);
    SetShown(Chicken, true);
    SetShown(ChickenMachine, true);
    ShowChickenPlates();
  }
}

void FoodManager6::ShowChickenPlates() {
  ShowRange(List_Dish_Chicken, 0, ChickenPlates(), true);
  ShowRange(LockDishChicken, 1, ChickenPlates(), false);
}

void FoodManager6::Start() {
  if (StepTutorial::HasTutorial("TutorialPepperoni"))
    kitchen::ShowTutorialPanel("Prefab/Tutorial/TutorialRes6", "TutorialRes6");
}

void FoodManager6::ActiveDoubleCoin() {
  const int n = std::min(ChickenPlates(), int(List_Dish_Chicken.size()));
  for (int i = 0; i < n; ++i)
    if (GameObject* p = List_Dish_Chicken[size_t(i)].get())
      if (GameObject* badge = p->GetChild(0)) badge->SetActive(true);
}

}  // namespace ze
