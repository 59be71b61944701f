#pragma once
// The seafood restaurant's step tutorial (panels 0-27 of "Prefab/Tutorial/TutorialRes5"):
// the first day's fish and soda of level 161 and one panel for each new ingredient; it
// writes the keys of earlier levels' panels as it shows.
#include "game/flow/TutorialFacade.h"

namespace ze {

class TutorialRestaurant1 : public TutorialFacade<TutorialRestaurant1> {
 public:
  Ref<GameObject> handB5;
  Ref<GameObject> btnPanT1, btnDish1, Coke;  // the level's first fish pan, first fish dish, drink

  static const TutorialSpec& Spec();
  void OnEnable() override;

 protected:
  void StepEffect(int n) override;
  void TakeLevelObjects() override;
  void SetInstance() override {
    if (!instance) instance = this;
  }
};

}  // namespace ze
