#pragma once
// The avatar on the world map: 0.5 s after it starts it runs from the node it stands on
// to its node's anchor (0, 70) unless the run to the reached level was already made.
#include <string>

#include "engine/object/Component.h"
#include "engine/sys/Math.h"

namespace ze {

class DPMark : public Component {
 public:
  Vector3 target{0, 70, 0};
  // The key that records the run to a reached level.
  static std::string RunKey(int level) { return "Level Run Avatar" + std::to_string(level); }

  void Start() override;
  void RunAvatar();
};

}  // namespace ze
