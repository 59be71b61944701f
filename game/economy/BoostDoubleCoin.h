#pragma once
// A level-start booster slot. So far what the pause menu reads: whether the booster was
// switched on while paused, so resuming applies it (and leaving withdraws it).
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class BoostDoubleCoin : public Component {
 public:
  static inline Ref<BoostDoubleCoin> instance;
  static inline bool isUsedFromPause = false;
  void Awake() override { instance = this; }
};

}  // namespace ze
