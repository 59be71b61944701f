#pragma once
// The purchase screen; so far what the purchase reward overlay calls while it plays.
#include "engine/object/Component.h"

namespace ze {

class UIIAPHandle : public Component {
 public:
  static inline Ref<UIIAPHandle> Instance;  // while the screen is open
  void Awake() override { Instance = this; }
  // Fades the backdrop out while the reward flies.
  void onSetAlphaPlay() {}
  // Brings the backdrop back once the reward has landed.
  void onSetAlphaCompleted() {}
};

}  // namespace ze
