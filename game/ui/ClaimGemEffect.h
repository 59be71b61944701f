#pragma once
// As ClaimEffect, towards the top bar's gem icon.
#include "game/ui/ClaimEffect.h"

namespace ze {

class ClaimGemEffect : public ClaimEffect {
 protected:
  GameObject* FindTarget() const override;
};

}  // namespace ze
