#pragma once
// The Christmas-customer lesson: the customer brings its hand ("handNoel") and this
// panel; while it shows no new customer comes and the cooking clocks stand still. Its
// control ends it with Finish, which writes "TutorialNoel"; the result screens and the
// continue offer end it without the key (EndWithoutKey).
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace ze {

class TutorialNoel : public Component {
 public:
  static inline bool isTutorial = false;
  static inline Ref<TutorialNoel> intance;  // empty once the lesson is gone

  void Start() override;
  void OnDestroy() override {
    if (intance.get() == this || !intance) isTutorial = false;
  }
  // The panel's control: the lesson is done for good.
  void Finish();
  // Clears the flag and removes the lesson and the customer's hand, writing no key.
  static void EndWithoutKey();

 private:
  static void RemoveHand();
};

}  // namespace ze
