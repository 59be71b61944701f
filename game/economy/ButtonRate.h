#pragma once
// The prompt's rate button of the after-level flow: it opens the store page (the desktop
// has no review sheet) and remembers that the player rated.
#include "engine/object/Component.h"

namespace ze {

class ButtonRate : public Component {
 public:
  void Start() override;
  void SendRate();
};

}  // namespace ze
