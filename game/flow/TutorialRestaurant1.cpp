/*
 * Runs the seafood lesson, whose steps work partly on panel copies and partly on the level's first
 * pan, first plate and drink. TakeLevelObjects collects those real objects, and StepEffect keeps
 * them in line with what the panel shows. Steps 3 and 26 do not switch panels.
 */
#include "game/flow/TutorialRestaurant1.h"

#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/flow/TutorialHand.h"
#include "game/kitchen/KitchenStation.h"
#include "game/play/GameManage.h"
#include "game/play/ServingSlot.h"
#include "game/ui/LanguageManager.h"

namespace ze {

namespace {
using S = GameSetting;
// An empty reference and a missing child are both passed over, so callers need no checks of their
// own.
void HideChild(const Ref<GameObject>& g, const char* child) {
  if (GameObject* c = g ? g->FindChild(child) : nullptr) c->SetActive(false);
}
}  // namespace

// The first table links a key to its panel and the second links a level to its keys, so a key must
// be spelled alike in both: "TutorialShrimp" stands with panel 20 and with level 163.
const TutorialSpec& TutorialRestaurant1::Spec() {
  static const TutorialSpec s{
      "TutorialRestaurant1",
      27,
      {"TutorialSeafoodDay1"},
      {{161, "TutorialSeafoodDay1", 0, true},
       {0, "TutorialShrimp", 20, false, &MenuIs<2, 1>},
       {0, "TutorialMazine", 21, false, &MenuIs<1, 1>},
       {0, "TutorialLettuce", 22, false, &MenuIs<1, 2>},
       {0, "TutorialSoup", 23, false, &MenuIs<3, 1>},
       {0, "TutorialSalad", 24, false, &MenuIs<2, 2>},
       {0, "TutorialLemon", 25, false, &MenuIs<2, 3>}},
      {
          {161, {"TutorialSeafoodDay1"}},
          {163, {"TutorialShrimp"}},
          {168, {"TutorialMazine"}},
          {170, {"TutorialSalad"}},
          {175, {"TutorialSoup"}},
          {180, {"TutorialLemon"}},
          {185, {"TutorialLettuce"}},
      },
      &isTutorial,
      &CurrentStep,
      "TutorialDay1",
  };
  return s;
}

void TutorialRestaurant1::OnEnable() {
  LanguageManager::EnsureLoaded();
  StepTutorial::OnEnable();
}

void TutorialRestaurant1::TakeLevelObjects() {
  GameManage* gm = GameManage::instance.get();
  if (!gm) return;
  // Each reference is taken on its own, so a level without pans still supplies its plate and
  // drink.
  if (!gm->Round_Pan.empty()) btnPanT1 = gm->Round_Pan[0];
  if (!gm->ListDish_Bugger.empty()) btnDish1 = gm->ListDish_Bugger[0];
  Coke = gm->Coke1;
}

void TutorialRestaurant1::StepEffect(int n) {
  switch (n) {
    case 3:
      // Continues on panel 2 by swapping its bubble text and showing the arrow.
      if (GameObject* t = PanelChild(2, "ImgChar/bubble/Text")) t->SetActive(false);
      if (GameObject* t = PanelChild(2, "ImgChar/bubble/Text1")) t->SetActive(true);
      if (GameObject* a = PanelChild(2, "hand/ImgArrow")) a->SetActive(true);
      break;
    case 4:
      ActiveTutorial(4);
      OrderPop(4, "btnDish1", 1);
      // The real pan gives up its finished state and the real plate its fish, as the lesson's
      // order is now popped.
      if (btnPanT1)
        if (auto* st = btnPanT1->GetComponent<KitchenStation>()) st->MeatCompletel = false;
      HideChild(btnDish1, "Fish");
      break;
    case 5:
      ActiveTutorial(5);
      // Repeated from step 4, so the plate is also bare when step 5 is reached directly.
      HideChild(btnDish1, "Fish");
      break;
    case 7:
      ActiveTutorial(7);
      // The picture path follows the drink upgrade: with Soda3Up at 2 it is
      // "restaurant5/Up2/Soda".
      SetDrinkCopy(7, 9, "restaurant5/Up" + std::to_string(S::Soda3Up) + "/Soda");
      // The real drink is hidden while panel 7 shows its copy, and step 8 brings it back, so these
      // two steps belong together.
      if (Coke) Coke->SetActive(false);
      break;
    case 8:
      ActiveTutorial(8);
      if (Coke) Coke->SetActive(true);
      break;
    case 11:
      ActiveTutorial(11);
      // Burns the pan copy on panel 11; the level's own pan is untouched.
      if (GameObject* copy = PanelChild(11, "btnPanT1"))
        if (auto* st = copy->GetComponent<KitchenStation>()) st->burn = true;
      break;
    case 12:
      ActiveTutorial(12);
      // Puts food 1 on the panel's plate copy, leaving the real plate as it is.
      if (GameObject* copy = PanelChild(12, "btnDish1"))
        if (auto* s = copy->GetComponent<ServingSlot>()) s->idFood = 1;
      break;
    // The step number is recorded, but the panels stay as they are.
    case 26: break;
    case 27:
      // The fish is fried: the panel's hand now takes it off the level's first pan.
      ActiveTutorial(27);
      InPanelStep(27, nullptr, true);
      break;
    default: ActiveTutorial(n);
  }
}

}  // namespace ze
