#pragma once
// In-level tutorial of one restaurant; so far only the flags other screens read.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class TutorialRes4 : public Component {
 public:
  static inline bool isTutorial = false;  // its tutorial runs in the current level
  static inline int CurrentStep = 0;
  static inline Ref<TutorialRes4> instance;
};

}  // namespace ze
