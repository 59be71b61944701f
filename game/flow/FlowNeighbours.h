#pragma once
// What the level flow needs of the world map's tutorial, whose class belongs to the
// tutorial work and does not exist yet, in one place so each becomes a direct call once
// it does. Hooks left unset do nothing.
#include <functional>
#include <string>

namespace ze {

struct FlowNeighbours {
  // TutorialMap: a map tutorial runs; its current step.
  static inline bool isTutorialMap = false;
  static inline int tutorialMapStep = 0;
  // TutorialMap.SetStep(step) and TutorialMap.FinishTutorial(key).
  static inline std::function<void(int step)> setMapStep;
  static inline std::function<void(const std::string& key)> finishMapTutorial;
  // TutorialBonus.SetStep(step).
  static inline std::function<void(int step)> setBonusStep;

  static void SetMapStep(int step) {
    tutorialMapStep = step;
    if (setMapStep) setMapStep(step);
  }
  static void FinishMapTutorial(const std::string& key) {
    if (finishMapTutorial) finishMapTutorial(key);
  }
  static void SetBonusStep(int step) {
    if (setBonusStep) setBonusStep(step);
  }
};

}  // namespace ze
