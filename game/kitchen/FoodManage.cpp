/*
 * Turns the level's three menu numbers into shown stations at every enabling, and on the first one
 * also brings up the tutorial panel unless the "TutorialCheese" key is stored.
 */
#include "game/kitchen/FoodManage.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameSetting.h"
#include "game/kitchen/KitchenSlots.h"

namespace ze {

namespace {
using S = GameSetting;
}  // namespace

namespace {
void Show(const Ref<GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

void FoodManage::OnEnable() {
  instance = this;
  const int f1 = S::FoodID1, f2 = S::FoodID2, f3 = S::FoodID3;
  if (f1 >= 1 && f1 <= 3) Show(Lectuce, true);
  if (f1 == 2 || f1 == 3) Show(Chesse, true);
  if (f2 == 1 || f2 == 2) Show(_hotdog1, true), Show(hotdog2, true);
  if (f2 == 2) Show(Tuongca, true);
  if (f3 == 1) Show(Potato, true), Show(Machine, true);
  // Set both ways, unlike the stations: with Dish_Bugger_Num at 2 this mark hides and the next one
  // stays.
  Show(_lockDish3, S::Dish_Bugger_Num < 2);
  Show(_lockDish5, S::Dish_Bugger_Num < 3);
  if (shownOnce_) return;
  shownOnce_ = true;
  if (PlayerPrefs::HasKey("TutorialCheese")) return;
  kitchen::ShowTutorialPanel("Prefab/Tutorial/TutorialRes0", "Tutorial");
}

}  // namespace ze
