#pragma once
// The starter pack's reward overlay: always the coins-and-gems effect; when it has played it
// closes the starter-pack panel it sits on.
#include "game/economy/UIIAPHandle.h"

namespace ze {

class UIStarterPack : public UIIAPHandle {
 public:
  static inline Ref<UIStarterPack> Instance;
  void Awake() override;

 protected:
  const Template* EffectFor(int coins, int gems) const override;
  void AfterDimBack() override;
  void AfterDestroyEffect() override;
};

}  // namespace ze
