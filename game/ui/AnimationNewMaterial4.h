#pragma once
// Unlock reveal on a sushi station button (fourth restaurant).
#include "game/ui/AnimationNewMaterial.h"

namespace ze {

class AnimationNewMaterial4 : public AnimationNewMaterial {
 public:
  void Start() override;
};

}  // namespace ze
