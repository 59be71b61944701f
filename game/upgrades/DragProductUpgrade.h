#pragma once
// One tile of the upgrade shop; the per-restaurant tiles share this base.
#include "engine/object/Component.h"

namespace ze {

class DragProductUpgrade : public Component {
 public:
  // Shows the tile locked or unlocked, greys an unaffordable price, shows the
  // recommendation mark. Only counted until the shop exists.
  virtual void updateState() { ++stateRefreshes; }
  int stateRefreshes = 0;
};

}  // namespace ze
