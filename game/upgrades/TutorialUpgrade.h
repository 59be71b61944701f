#pragma once
// The upgrade screen's first-visit tutorial: four panels (the grill pan tile, Upgrade, the
// result, Back). The level start screen sets `isTutorial` at level 5 before the tutorial
// was done; the panels' own controls move it on and finish it.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace ze {

class TutorialUpgrade : public Component {
 public:
  static inline bool isTutorial = false;
  static inline Ref<TutorialUpgrade> instance;

  int currentStep = -1;
  std::vector<Ref<GameObject>> Tutorial;  // one panel per step, 0..3

  void Start() override;
  void SetStep(int step);
  void ActiveStep(int index);
  // Records the tutorial as done and hides it.
  void FinishTutorial();
};

}  // namespace ze
