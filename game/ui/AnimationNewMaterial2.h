#pragma once
// Unlock reveal on a donut and ice-cream station button (third restaurant).
#include "game/ui/AnimationNewMaterial.h"

namespace ze {

class AnimationNewMaterial2 : public AnimationNewMaterial {
 public:
  void Start() override;
};

}  // namespace ze
