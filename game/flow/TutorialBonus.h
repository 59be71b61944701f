#pragma once
// The world map's bonus-level tutorial; so far only its flag and live instance.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class TutorialBonus : public Component {
 public:
  static inline bool isTutorialBonus = false;
  static inline Ref<TutorialBonus> intance;  // empty when the tutorial is not in the scene
  void Awake() override { intance = this; }
};

}  // namespace ze
