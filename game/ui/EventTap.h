#pragma once
// A tap on a level object counts as activity for the menu board's idle hint.
#include "engine/object/Component.h"

namespace ze {

class EventTap : public Component {
 public:
  void OnMouseDown() override;
};

}  // namespace ze
