#pragma once
// The map's lost-heart animation; so far only the flag the map start reads.
#include "engine/object/Component.h"

namespace ze {

class HeartAnimationControl : public Component {
 public:
  static inline bool isHeartAnimation = false;
};

}  // namespace ze
