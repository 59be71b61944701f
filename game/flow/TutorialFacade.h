#pragma once
// The statics and static entry points every step-tutorial class offers other code:
// `isTutorial`, `CurrentStep`, `instance`, SetStep and the finishes, over StepTutorial.
#include <string>

#include "game/flow/TutorialStep.h"

namespace ze {

template <class Self>
class TutorialFacade : public StepTutorial {
 public:
  static inline bool isTutorial = false;
  static inline int CurrentStep = 0;
  static inline Ref<Self> instance;

  // Records the step and shows it when the tutorial's component is alive.
  static void SetStep(int n) {
    CurrentStep = n;
    if (Self* s = instance.get()) s->ShowStep(n);
  }
  // Ends the tutorial with `key` ("" = its day-one keys), also without a live component.
  static void Finish(const std::string& key) {
    if (Self* s = instance.get()) {
      key.empty() ? s->FinishTutorialDay1() : s->FinishTutorial(key);
      return;
    }
    isTutorial = false;
    FinishKeys(key.empty() ? Self::Spec().dayOneKeys : std::vector<const char*>{key.c_str()});
  }
  static void Reset() {
    isTutorial = false;
    CurrentStep = 0;
  }
  const TutorialSpec& spec() const override { return Self::Spec(); }

 protected:
  void SetInstance() override { instance = static_cast<Self*>(this); }
};

}  // namespace ze
