#pragma once
// The burger restaurant's step tutorial (panels 0-25 of "Prefab/Tutorial/TutorialRes0"):
// the scripted first day of level 1 and the explanatory panels of levels 3-15.
#include "game/flow/TutorialFacade.h"

namespace ze {

class TutorialController : public TutorialFacade<TutorialController> {
 public:
  Ref<GameObject> handB5;                // points at the first tip coins (step 5)
  Ref<GameObject> btnPanT1, btnDish1, Coke;  // the level's first pan, first plate, drink object

  static const TutorialSpec& Spec();
  // The step-5 hand: collects the shown tip coins and moves on to step 6.
  void CollectTip();
  // Controls of the panels.
  void NextStep() { SetStep(CurrentStep + 1); }
  void GoToStep(int n) { SetStep(n); }
  void FinishKey(const std::string& key) { FinishTutorial(key); }

 protected:
  void StepEffect(int n) override;
  void TakeLevelObjects() override;
};

}  // namespace ze
