#pragma once
// The endless run's three-panel lesson (panels 0-2), shown in the first run; its last panel
// writes "TutorialEndless". No customer comes while it runs.
#include "game/flow/TutorialFacade.h"

namespace ze {

class TutorialEndless : public TutorialFacade<TutorialEndless> {
 public:
  static const TutorialSpec& Spec();
  void GoToStep(int n) { SetStep(n); }
};

}  // namespace ze
