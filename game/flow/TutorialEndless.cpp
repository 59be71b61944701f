/*
 * Describes the endless lesson as data; the steps themselves run in the shared tutorial base.
 */
#include "game/flow/TutorialEndless.h"

namespace ze {

const TutorialSpec& TutorialEndless::Spec() {
  static const TutorialSpec s{
      "TutorialEndless",
      2,
      {"TutorialEndless"},
      {{0, "TutorialEndless", 0, true}},
      {},
      &isTutorial,
      &CurrentStep,
  };
  return s;
}

}  // namespace ze
