#pragma once
// The one-time burnt-item lesson: a flag holder without steps. The cooking clock shows it
// and sets the flag; the station that bins the burnt item writes "TutorialBurn" and
// removes it.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class TutorialBurn : public Component {
 public:
  static inline bool isTutorial = false;
  static inline Ref<TutorialBurn> intance;  // the lesson's panel; empty once it is gone
  void Awake() override { intance = this; }
};

}  // namespace ze
