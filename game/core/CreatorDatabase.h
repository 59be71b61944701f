#pragma once
// Installs the game database into the data folder when its scene starts (once; an
// out-of-date copy is updated with the player's rows kept).
#include "engine/object/Component.h"
#include "game/core/GameDatabase.h"

namespace ze {

class CreatorDatabase : public Component {
 public:
  void Start() override { GameDatabase::EnsureInstalled(); }
};

}  // namespace ze
