#pragma once
// The pizza and chicken restaurant's step tutorial (panels 0-11 of
// "Prefab/Tutorial/TutorialRes6"): the pizza day of level 221, then one panel for chicken and
// each new topping; writes the keys of earlier levels' panels.
#include "game/flow/TutorialFacade.h"

namespace ze {

class TutorialRes6 : public TutorialFacade<TutorialRes6> {
 public:
  Ref<GameObject> handB5;  // carries a copy of the pizza station handler
  static const TutorialSpec& Spec();

 protected:
  void StepEffect(int n) override;
};

}  // namespace ze
