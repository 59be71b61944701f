#pragma once
// Tutorial shown on an event in a level; so far only the flag other screens read.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class TutorialBurn : public Component {
 public:
  static inline bool isTutorial = false;
  static inline Ref<TutorialBurn> intance;
};

}  // namespace ze
