#pragma once
// Fades its image in from 0.6 to full in 0.4 s when it starts (scaled time).
#include "engine/object/Component.h"

namespace ze {

class FadeImage : public Component {
 public:
  void Start() override;
};

}  // namespace ze
