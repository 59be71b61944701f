#pragma once
// An icon that stays only when it appears while the game is frozen (time scale 0).
#include "engine/object/Component.h"

namespace ze {

class IconDoubleCoin : public Component {
 public:
  void Start() override;
};

}  // namespace ze
