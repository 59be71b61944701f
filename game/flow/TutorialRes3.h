#pragma once
// The donut and ice-cream restaurant's step tutorial.
// Its start rules and step table are data of its restaurant's kitchen.
#include "game/flow/TutorialFacade.h"

namespace ze {

class TutorialRes3 : public TutorialFacade<TutorialRes3> {
 public:
  static const TutorialSpec& Spec() {
    static const TutorialSpec s{
        "TutorialRes3",
        17,
        {"TutorialDay1Res3", "TutorialDay2Res3"},
        {},
        {},
        &isTutorial,
        &CurrentStep,
    };
    return s;
  }
};

}  // namespace ze
