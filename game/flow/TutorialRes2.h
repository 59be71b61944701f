#pragma once
// The burrito and taco restaurant's step tutorial.
// Its start rules and step table are data of its restaurant's kitchen.
#include "game/flow/TutorialFacade.h"

namespace ze {

class TutorialRes2 : public TutorialFacade<TutorialRes2> {
 public:
  static const TutorialSpec& Spec() {
    static const TutorialSpec s{
        "TutorialRes2",
        19,
        {"TutorialRes2Day1", "TutorialRes2Day2"},
        {},
        {},
        &isTutorial,
        &CurrentStep,
    };
    return s;
  }
};

}  // namespace ze
