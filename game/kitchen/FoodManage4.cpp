/*
 * Dresses the sushi kitchen from the level's two menu numbers and the stored upgrade levels.
 * FoodManage4 gives the pan and plate their pictures, opens trays or puts lock marks over them,
 * and sets the soup corner, then Start places the tutorial. ItemLockDish works on its own and
 * takes marks off the plates by the stored plate counts.
 */
#include "game/kitchen/FoodManage4.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/flow/TutorialStep.h"
#include "game/kitchen/DragButton4.h"
#include "game/kitchen/KitchenSlots.h"

namespace ze {

namespace {
using S = GameSetting;
void Show(const Ref<GameObject>& g, bool on = true) {
  if (g) g->SetActive(on);
}
void Picture(const Ref<GameObject>& g, int level, const char* name) {
  if (!g) return;
  if (auto* img = g->GetComponent<Image>()) img->sprite.Set(kitchen::Picture("Restaurant4/Up", level, name));
}
}  // namespace

void FoodManage4::OnEnable() {
  instance = this;
  Picture(MachineSushi, S::PanSushiUp, "/panSushi");
  if (plate)
    if (auto* img = plate->GetComponent<Image>()) img->sprite.Set(DragButton4::PlatePicture("plate"));
  const int f1 = S::FoodID1;
  if (f1 >= 1 && f1 <= 6) {
    // Each menu step brings one tray more: wasabi, salmon, ginger, avocado, seaweed.
    const Ref<GameObject>* trays[5] = {&wasabi, &salmon, &ginger, &avocado, &seaweed};
    // One entry shorter than the trays: the seaweed mark is dropped separately below, where its
    // box is shown too.
    const Ref<GameObject>* locks[4] = {&lockWasabi, &lockSalmon, &lockGinger, &lockAvocado};
    static const char* const pictures[5] = {"/wasabi-item", "/salmon-item", "/ginger-item", "/avocado-item", "/seaweed"};
    const int levels[5] = {S::WasabiUp, S::SalmonUp, S::GingerUp, S::AvocadoUp, S::SeaweedUp};
    Picture(tuna, S::TunaUp, "/tuna-item");
    for (int i = 0; i < 5; ++i) {
      // With f1 = 3, entries 0 and 1 are in, so wasabi and salmon open while ginger and avocado
      // get their marks. Tuna belongs to every step and is dressed before the loop.
      const bool in = i < f1 - 1;
      if (i < 4) Show(*locks[i], !in);
      if (!in) continue;
      Show(*trays[i]);
      Picture(*trays[i], levels[i], pictures[i]);
    }
    if (f1 == 6) {
      Show(boxSeaweed);
      Show(lockSeaweed, false);
    }
  }
  switch (S::FoodID2) {
    case 2:
      Show(onion);
      Picture(onion, S::OnionUp, "/onion-item");
      Picture(MachineSoup, S::PanSoupUp, "/panSoup");
      break;
    case 1:
      Show(lockOnion);
      Picture(MachineSoup, S::PanSoupUp, "/panSoup");
      break;
    case 0:
      Show(lockOnion);
      // Without soup on the menu the machine itself is hidden; with FoodID2 at 1 the soup works
      // and onion alone is locked.
      Show(lockSoup);
      Show(MachineSoup, false);
      break;
    default: break;
  }
}

void FoodManage4::Start() {
  // Over the whole canvas, as every kitchen's lesson, so its panels line up with the stations.
  if (StepTutorial::HasTutorial("TutorialSeaweed") || StepTutorial::HasTutorial("TutorialOnion"))
    kitchen::ShowTutorialPanel("Prefab/Tutorial/TutorialRes4", "TutorialRes4");
}

// The second line's marks are touched only when the level has a soup menu; otherwise they stay as
// the scene has them, whatever count is stored.
void ItemLockDish::Start() {
  // A larger stored count never reaches past the marks the scene has.
  if (S::FoodID2 > 0)
    for (int i = 0; i < std::min(S::Dish_Hotdog_Num, int(itemLockTaco.size())); ++i) Show(itemLockTaco[size_t(i)], false);
  // One less than the count, since the first plate has no mark: 3 owned plates hide entries 0 and
  // 1. A count of 0 gives -1 and the loop does not run.
  for (int i = 0; i < std::min(S::Dish_Bugger_Num - 1, int(itemLockBurrito.size())); ++i)
    Show(itemLockBurrito[size_t(i)], false);
}

}  // namespace ze
