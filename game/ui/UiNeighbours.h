#pragma once
// The few calls into other screens whose classes do not offer them yet, in one place
// so that each becomes a direct call once its class does.
#include "engine/object/GameObject.h"

namespace ze {

struct UiNeighbours {
  // Counter icons of the map-style top bar; nullptr when there is no top bar or icon.
  static GameObject* TopBarCoinIcon();
  static GameObject* TopBarGemIcon();
  // Re-translates the achievement and daily-task lists where they exist.
  static void TranslateLists();
  // Makes a step of the first restaurant's tutorial current.
  static void SetTutorialStep(int step);
};

}  // namespace ze
