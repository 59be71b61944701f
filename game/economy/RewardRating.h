#pragma once
// A thank-you popup after rating. It confirms and closes; it pays nothing, since rewards
// tied to a rating are not allowed.
#include "engine/object/Component.h"

namespace ze {

class RewardRating : public Component {
 public:
  static constexpr const char* kTemplate = "Prefab/Rating/RewardRating";
  void ButtonOk();
  // Back to the map when the popup closes over the level's won screen; `ownSwitchOnly`
  // looks at the won screen's own switch instead of its place in the scene.
  static void CloseOver(Component* popup, bool ownSwitchOnly);
};

}  // namespace ze
