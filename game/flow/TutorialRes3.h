#pragma once
// The donut and ice-cream restaurant's step tutorial (panels 0-17 of
// "Prefab/Tutorial/TutorialRes3"): the donut day of level 71, the ice-cream day of level
// 72 and one panel for each new topping or flavour.
#include "game/flow/TutorialFacade.h"

namespace ze {

class TutorialRes3 : public TutorialFacade<TutorialRes3> {
 public:
  static const TutorialSpec& Spec();
  void OnEnable() override;

 protected:
  void StepEffect(int n) override;
  // A served first-day order leaves the real plate or tray it stood for empty; the
  // ice-cream day ends with its own key.
  void OnFinished(const std::string& key) override;
};

}  // namespace ze
