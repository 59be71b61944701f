#pragma once
// The sushi restaurant's step tutorial; it stops whenever its object is hidden and is removed when it ends.
// Its start rules and step table are data of its restaurant's kitchen.
#include "game/flow/TutorialFacade.h"

namespace ze {

class TutorialRes4 : public TutorialFacade<TutorialRes4> {
 public:
  static const TutorialSpec& Spec() {
    static const TutorialSpec s{
        "TutorialRes4",
        17,
        {"TutorialDay1Res4", "TutorialDay2Res4"},
        {},
        {},
        &isTutorial,
        &CurrentStep,
    };
    return s;
  }
  void OnDisable() override { isTutorial = false; }
};

}  // namespace ze
