#pragma once
// The pizza and chicken restaurant's step tutorial; writes the keys of earlier levels' panels.
// Its start rules and step table are data of its restaurant's kitchen.
#include "game/flow/TutorialFacade.h"

namespace ze {

class TutorialRes6 : public TutorialFacade<TutorialRes6> {
 public:
  static const TutorialSpec& Spec() {
    static const TutorialSpec s{
        "TutorialRes6",
        11,
        {"TutorialChicken", "TutorialPizzaDay1"},
        {},
        {
            {221, {"TutorialPizzaDay1", "TutorialChicken"}},
            {223, {"TutorialMozarella"}},
            {226, {"TutorialPeppers"}},
            {228, {"TutorialMushroom"}},
            {230, {"TutorialPepperoni"}},
        },
        &isTutorial,
        &CurrentStep,
    };
    return s;
  }
};

}  // namespace ze
