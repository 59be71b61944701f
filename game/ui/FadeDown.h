#pragma once
// Fades its image from 0.7 to nothing in 1.2 s when it starts (scaled time).
#include "engine/object/Component.h"

namespace ze {

class FadeDown : public Component {
 public:
  void Start() override;
};

}  // namespace ze
