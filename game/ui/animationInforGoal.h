#pragma once
// A pop of the goal information panel each time it is shown (scaled time).
#include "engine/object/Component.h"

namespace ze {

class animationInforGoal : public Component {
 public:
  void OnEnable() override;
};

}  // namespace ze
