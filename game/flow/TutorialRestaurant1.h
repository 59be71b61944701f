#pragma once
// The seafood restaurant's step tutorial; writes the keys of earlier levels' panels.
// Its start rules and step table are data of its restaurant's kitchen.
#include "game/flow/TutorialFacade.h"

namespace ze {

class TutorialRestaurant1 : public TutorialFacade<TutorialRestaurant1> {
 public:
  static const TutorialSpec& Spec() {
    static const TutorialSpec s{
        "TutorialRestaurant1",
        27,
        {"TutorialSeafoodDay1"},
        {},
        {
            {161, {"TutorialSeafoodDay1"}},
            {163, {"TutorialShrimp"}},
            {168, {"TutorialMazine"}},
            {170, {"TutorialSalad"}},
            {175, {"TutorialSoup"}},
            {180, {"TutorialLemon"}},
            {185, {"TutorialLettuce"}},
        },
        &isTutorial,
        &CurrentStep,
    };
    return s;
  }
};

}  // namespace ze
