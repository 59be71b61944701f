#pragma once
// The highlight circle of a tutorial panel: each time it shows it draws itself in 0.5 s
// (its image's fill from 0 to 1) with the tutorial-circle sound, and its hand, when it has
// one, appears once the circle is drawn.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class CircleTutorial : public Component {
 public:
  Ref<GameObject> hand;

  void OnEnable() override;
  void Update() override;

 private:
  float elapsed_ = 0;
};

}  // namespace ze
