/*
 * Supplies the burger restaurant's steps to the shared tutorial base: Spec describes them,
 * TakeLevelObjects collects the real kitchen objects, and StepEffect shows each panel and adjusts
 * those objects or the panel's copies of them. CollectTip is the tap that leads from step 5 to
 * step 6.
 */
#include "game/flow/TutorialController.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/kitchen/KitchenStation.h"
#include "game/play/CoinsEffect.h"
#include "game/play/GameManage.h"
#include "game/play/ServingSlot.h"

namespace ze {

const TutorialSpec& TutorialController::Spec() {
  // Built on the first call and then shared; it points at static state, so one spec serves any
  // instance.
  static const TutorialSpec s{
      "TutorialController",
      25,
      {"TutorialDay1"},
      {{1, "TutorialDay1", 0, true},
       {3, "TutorialHotdog", 20},
       {5, "TutorialHeart", 15},
       {6, "TutorialKetchup", 21},
       {8, "TutorialFry", 23},
       {7, "TutorialLecture", 24},
       {10, "TutorialCustomerHungry", 17},
       {11, "TutorialGem", 16},
       {12, "TutorialItemBurn", 18},
       {9, "TutorialCheese", 25},
       {15, "TutorialBin", 19}},
      {},
      &isTutorial,
      &CurrentStep,
      "TutorialDay1",
  };
  return s;
}

void TutorialController::TakeLevelObjects() {
  GameManage* gm = GameManage::instance.get();
  if (!gm) return;
  // An empty list leaves the reference unset, which is why the steps check the pan and dish before
  // use.
  if (!gm->Round_Pan.empty()) btnPanT1 = gm->Round_Pan[0];
  if (!gm->ListDish_Bugger.empty()) btnDish1 = gm->ListDish_Bugger[0];
  Coke = gm->Coke1;
}

void TutorialController::StepEffect(int n) {
  switch (n) {
    case 3:
      // The patty is cooked: the hand on panel 2 now moves it.
      InPanelStep(2, nullptr, true);
      break;
    case 4:
      ActiveTutorial(4);
      OrderPop(4, "btnDish1", 1);
      // Clears the cooked mark on the real pan as the lesson moves to the plate.
      if (btnPanT1)
        if (auto* st = btnPanT1->GetComponent<KitchenStation>()) st->MeatCompletel = false;
      break;
    case 5:
      ActiveTutorial(5);
      if (btnDish1)
        if (GameObject* b = btnDish1->FindChild("Burger")) b->SetActive(false);
      break;
    case 7:
      ActiveTutorial(7);
      // The path follows the soda upgrade: SodaUp 2 gives "restaurant0/up2/Soda", so the copy
      // matches the player's drink.
      SetDrinkCopy(7, 8, "restaurant0/up" + std::to_string(GameSetting::SodaUp) + "/Soda");
      // The real drink is hidden while the panel's copy stands in for it; steps 8 and 9 bring it
      // back.
      if (Coke) Coke->SetActive(false);
      break;
    case 8:
    case 9:
      ActiveTutorial(n);
      if (Coke) Coke->SetActive(true);
      break;
    case 11:
      ActiveTutorial(11);
      // Marks the pan inside panel 11, not the level's own pan in btnPanT1.
      if (GameObject* pan = PanelChild(11, "btnPanT1"))
        if (auto* st = pan->GetComponent<KitchenStation>()) st->burn = true;
      break;
    case 12:
      ActiveTutorial(12);
      if (GameObject* copy = PanelChild(12, "btnDish1"))
        if (auto* s = copy->GetComponent<ServingSlot>()) s->idFood = 1;
      break;
    default:
      ActiveTutorial(n);
  }
}

void TutorialController::CollectTip() {
  // Taps outside step 5 are ignored, so the lesson cannot be set back to step 6 later.
  if (CurrentStep != 5) return;
  GameManage* gm = GameManage::instance.get();
  if (!gm) return;
  for (auto& pile : gm->coins)
    if (pile && pile->activeInHierarchy())
      if (auto* c = pile->GetComponent<CoinsEffect>()) {
        c->ClickCoin(pile->transform()->position());
        if (handB5) handB5->SetActive(false);
        SetStep(6);
        // One pile is enough. If none is showing, the step stays at 5 and the next tap tries
        // again.
        return;
      }
}

}  // namespace ze
