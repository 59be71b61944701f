#pragma once
// A scene control that wipes the saved game.
#include "engine/object/Component.h"

namespace ze {

class ResetGame : public Component {
 public:
  // The full game reset (SetData::ResetGame): preferences, kitchen values and level progress.
  void ReSetgame();
};

}  // namespace ze
