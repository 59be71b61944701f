/*
 * Adds the burrito and taco lessons' special steps to the plain showing of panels.
 * TakeLevelObjects keeps references to the level's first pans and plates; StepEffect later resets
 * the pans' cooking flags, and OnFinished clears the plate that belongs to the finished day. The
 * scripted dish therefore does not linger in the real kitchen.
 */
#include "game/flow/TutorialRes2.h"

#include "game/core/GameSetting.h"
#include "game/kitchen/KitchenStation.h"
#include "game/play/GameManage.h"
#include "game/play/ServingSlot.h"

namespace ze {

namespace {
using S = GameSetting;
// These conditions are stored in the spec as function addresses, so they read the menu when
// called, although the table itself is built once.
bool Nacho() { return S::FoodID3 == 1; }
bool Guacamole() { return S::FoodID1 == 2; }
bool TacoSalad() { return S::FoodID2 == 2; }
bool Chilli() { return S::FoodID1 == 3; }
KitchenStation* StationOf(const Ref<GameObject>& g) { return g ? g->GetComponent<KitchenStation>() : nullptr; }
}  // namespace

const TutorialSpec& TutorialRes2::Spec() {
  static const TutorialSpec s{
      "TutorialRes2",
      19,
      {"TutorialRes2Day1", "TutorialRes2Day2"},
      {{31, "TutorialRes2Day1", 0, true},
       {32, "TutorialRes2Day2", 8, true},
       {0, "TutorialNacho", 15, false, &Nacho},
       {0, "TutorialGuacaole", 16, false, &Guacamole},
       {0, "TutorialSaladTaco", 17, false, &TacoSalad},
       {0, "TutorialChilli", 18, false, &Chilli}},
      {},
      &isTutorial,
      &CurrentStep,
      "TutorialDay1",
  };
  return s;
}

void TutorialRes2::TakeLevelObjects() {
  GameManage* gm = GameManage::instance.get();
  if (!gm) return;
  // An empty list yields an empty Ref, since front() on an empty vector is undefined.
  auto first = [](const std::vector<Ref<GameObject>>& v) { return v.empty() ? Ref<GameObject>() : v.front(); };
  firstRoundPan = first(gm->Round_Pan);
  firstSquarePan = first(gm->Square_Pan);
  firstBurgerDish = first(gm->ListDish_Bugger);
  firstHotdogDish = first(gm->ListDish_Hotdog);
}

void TutorialRes2::OnFinished(const std::string& key) {
  const bool day1 = key == "TutorialRes2Day1";
  // Ingredient keys such as "TutorialNacho" stop here, because their panels leave no dish on a
  // plate.
  if (!day1 && key != "TutorialRes2Day2") return;
  GameObject* plate = (day1 ? firstBurgerDish : firstHotdogDish).get();
  if (!plate) return;
  if (GameObject* dish = plate->FindChild(day1 ? "Burrito" : "Taco")) dish->SetActive(false);
  if (auto* s = plate->GetComponent<ServingSlot>()) s->idFood = 0;
}

void TutorialRes2::StepEffect(int n) {
  // Steps 5 and 12 skip ActiveTutorial, since they continue on panels 4 and 11; the step number
  // and the visible panel differ there.
  switch (n) {
    case 5:
      // The cheese melted: the hand on panel 4 now moves the burrito to its plate.
      InPanelStep(4, "ImgChar/bubble/Text1", true);
      break;
    case 7:
      ActiveTutorial(7);
      OrderPop(7, "btnDish1", 2);
      // Acts on the level's own first grill, not on a copy in the panel.
      if (KitchenStation* st = StationOf(firstRoundPan)) st->CheeseComplete = st->BurritoComplete = false;
      break;
    case 12:
      InPanelStep(11, "ImgChar/bubble/Text2", true);
      break;
    case 13:
      ActiveTutorial(13);
      OrderPop(13, "btnDish2", 7);
      if (KitchenStation* st = StationOf(firstSquarePan)) st->MeatCompletel = false;
      break;
    default:
      ActiveTutorial(n);
  }
}

}  // namespace ze
