#pragma once
// What level play needs of neighbouring screens, in one place: the tutorial steps go
// straight to the step tutorials; hooks left unset do nothing.
#include <functional>
#include <string>

#include "game/flow/TutorialStep.h"

namespace ze {

class GameObject;

struct PlayNeighbours {
  // Stand-ins for the tutorial calls below (tests): (tutorial class name, step).
  static inline std::function<void(const std::string&, int)> setTutorialStep;
  // Ends a tutorial: (tutorial class name, preference key or "" for its day-one finish).
  static inline std::function<void(const std::string&, const std::string&)> finishTutorial;

  // ("", -1): the goal popup closed, so the running tutorial shows its pending step.
  static void SetStep(const std::string& tutorial, int step) {
    if (setTutorialStep) return setTutorialStep(tutorial, step);
    if (tutorial.empty()) return ShowPendingTutorialStep();
    if (const TutorialStatics* t = TutorialByName(tutorial)) t->setStep(step);
  }
  static void Finish(const std::string& tutorial, const std::string& key) {
    if (finishTutorial) return finishTutorial(tutorial, key);
    if (const TutorialStatics* t = TutorialByName(tutorial)) t->finish(key);
  }
};

}  // namespace ze
