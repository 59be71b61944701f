#pragma once
// The sandwich restaurant's step tutorial; writes the keys of earlier levels' panels.
// Its start rules and step table are data of its restaurant's kitchen.
#include "game/flow/TutorialFacade.h"

namespace ze {

class TutorialRes7 : public TutorialFacade<TutorialRes7> {
 public:
  static const TutorialSpec& Spec() {
    static const TutorialSpec s{
        "TutorialRes7",
        10,
        {"TutorialSalad7", "TutorialSubwayDay1"},
        {},
        {
            {281, {"TutorialSubwayDay1", "TutorialSalad7"}},
            {283, {"TutorialDonut7"}},
            {284, {"TutorialCheese7"}},
            {286, {"TutorialTomato7"}},
        },
        &isTutorial,
        &CurrentStep,
    };
    return s;
  }
};

}  // namespace ze
