#pragma once
// Unlock reveal on a burrito and taco station (second restaurant), by the level's menu.
#include "game/ui/AnimationNewMaterial.h"

namespace ze {

class AnimationNewMaterial1 : public AnimationNewMaterial {
 public:
  void Start() override;
};

}  // namespace ze
