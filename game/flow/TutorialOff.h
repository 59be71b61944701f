#pragma once
// A tutorial panel's step number and text, kept with the panel; nothing acts on them.
#include <string>

#include "engine/object/Component.h"

namespace ze {

class TutorialOff : public Component {
 public:
  int step = 0;
  std::string text;
};

}  // namespace ze
