#pragma once
// Squash-and-stretch entrance of a result-screen decoration: 1.1 s after its first
// frame it slides to (xStart, y), wobbles, then slides on to (xEnd, y). Scaled time,
// ease-out-quad throughout.
#include "engine/object/Component.h"

namespace ze {

class EffectGameWin : public Component {
 public:
  int xStart = 0, y = 0, xEnd = 0;
  static constexpr float kDelay = 1.1f;

  void Start() override;

 private:
  void Enter();
  void Wobble();
};

}  // namespace ze
