#pragma once
// The pointing hand of a tutorial panel. Once a step enables it, a tap on the hand runs
// the tap rule of the level's own station it stands for (a round pan, or a square pan,
// by index), so the player acts on the real kitchen through the overlay.
#include "engine/object/Component.h"

namespace ze {

class TutorialHand : public Component {
 public:
  int roundPan = 0;     // index in the level controller's Round_Pan
  int squarePan = -1;   // when set: index in Square_Pan instead
  bool forwarding = false;

  unsigned PointerHandlers() const override { return kPointerDown; }
  void OnPointerDown(const PointerEvent&) override;
};

}  // namespace ze
