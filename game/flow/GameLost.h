#pragma once
// The level-lost screen; so far only the statics other screens read.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class GameLost : public Component {
 public:
  static inline Ref<GameLost> intance;
  static inline bool errorPlay = false;
  static inline int erroEndless = 0;
  static inline bool isGameLost = false;  // the last level was lost
};

}  // namespace ze
