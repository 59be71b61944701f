#pragma once
// The pointing hand of a tutorial panel. Once a step enables it, a tap on the hand runs
// the tap rule of the level's own station it stands for, so the player acts on the real
// kitchen through the overlay. The station is, first found first: `station` (any object
// with a station handler), entry `index` of the level controller's list named `list`
// ("Round_Pan", "Square_Pan", "ListDish_Bugger", "ListDish_Hotdog", "Fried"), entry
// `squarePan` of Square_Pan when set, else entry `roundPan` of Round_Pan.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class KitchenStation;

class TutorialHand : public Component {
 public:
  Ref<GameObject> station;
  std::string list;
  int index = 0;
  int roundPan = 0;
  int squarePan = -1;
  bool forwarding = false;

  unsigned PointerHandlers() const override { return kPointerDown; }
  void OnPointerDown(const PointerEvent&) override;
  // The station a tap reaches now, or nullptr.
  KitchenStation* Target() const;
};

}  // namespace ze
