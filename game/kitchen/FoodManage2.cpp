/*
 * Shows the donut toppings and the ice-cream side step by step as the two menu numbers grow,
 * giving each object the picture of its own upgrade level.
 */
#include "game/kitchen/FoodManage2.h"

#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/flow/TutorialStep.h"
#include "game/kitchen/KitchenSlots.h"

namespace ze {

namespace {
using S = GameSetting;
// With show false the picture alone changes; donutSource uses this and keeps the active state the
// scene gave it.
void ShowAs(const Ref<GameObject>& g, std::string_view picture, bool show = true) {
  if (!g) return;
  if (show) g->SetActive(true);
  if (auto* img = g->GetComponent<Image>()) img->sprite.Set(picture);
}
PathText Up(int level, const char* name) { return kitchen::Picture("Restaurant3/Up", level, name); }
}  // namespace

void FoodManage2::OnEnable() {
  instance = this;
  const int f1 = S::FoodID1, f2 = S::FoodID2;
  if (f1 >= 1 && f1 <= 4) ShowAs(donutSource, Up(S::DonutUp, "donut-raw"), false);
  if (f1 >= 2 && f1 <= 4) ShowAs(donutTopping1, Up(S::DonutTopping1Up, "donut-Topping1"));
  if (f1 >= 3 && f1 <= 4) ShowAs(donutTopping2, Up(S::DonutTopping2Up, "donut-Topping2"));
  if (f1 == 4) ShowAs(donutTopping3, Up(S::DonutTopping3Up, "donut-Topping3"));
  // The steps below add up: f2 = 3 shows vanilla, topping1 and strawberry, while 0 or 6 leaves
  // here with the cream tray untouched.
  if (f2 < 1 || f2 > 5) return;
  if (khayCream) khayCream->SetActive(true);
  ShowAs(vanilla, "Restaurant3/SourceCream/vani" + std::to_string(S::VanillaUp));
  if (f2 >= 2) ShowAs(topping1, Up(S::Topping1Up, "topping1"));
  if (f2 >= 3) ShowAs(strawberry, "Restaurant3/SourceCream/straw" + std::to_string(S::StrawberryUp));
  if (f2 >= 4) ShowAs(topping2, Up(S::Topping2Up, "topping2"));
  if (f2 == 5) ShowAs(topping3, Up(S::Topping3Up, "topping3"));
}

void FoodManage2::Start() {
  if (StepTutorial::HasTutorial("Topping3")) kitchen::ShowTutorialPanel("Prefab/Tutorial/TutorialRes3", "TutorialRes3");
}

}  // namespace ze
