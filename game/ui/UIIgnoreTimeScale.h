#pragma once
// Keeps the particles of its object moving at real speed whatever the time scale
// (they would freeze while the game is paused).
#include "engine/object/Component.h"

namespace ze {

class UIIgnoreTimeScale : public Component {
 public:
  void Start() override;
  void Update() override;

 private:
  double last_ = 0;
};

}  // namespace ze
