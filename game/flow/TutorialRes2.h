#pragma once
// The burrito and taco restaurant's step tutorial (panels 0-19 of
// "Prefab/Tutorial/TutorialRes2"): the scripted burrito day of level 31, the taco day of
// level 32 and one panel for each new ingredient.
#include "game/flow/TutorialFacade.h"

namespace ze {

class TutorialRes2 : public TutorialFacade<TutorialRes2> {
 public:
  // The level's first grill, meat pan, burrito plate and taco plate.
  Ref<GameObject> firstRoundPan, firstSquarePan, firstBurgerDish, firstHotdogDish;

  static const TutorialSpec& Spec();
  void NextStep() { SetStep(CurrentStep + 1); }

 protected:
  void StepEffect(int n) override;
  void TakeLevelObjects() override;
  // A served first-day order leaves the real plate it stood for empty.
  void OnFinished(const std::string& key) override;
};

}  // namespace ze
