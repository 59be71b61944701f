#pragma once
// The Christmas-customer lesson: a flag holder without steps.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class TutorialNoel : public Component {
 public:
  static inline bool isTutorial = false;
  static inline Ref<TutorialNoel> intance;  // empty once the lesson is gone
  void Awake() override { intance = this; }
};

}  // namespace ze
