#pragma once
// One row of the achievement list; so far what the row's label component reads.
#include "engine/object/Component.h"
#include "game/economy/AchievementControl.h"

namespace ze {

class AchievementItem : public Component {
 public:
  AchievementType archivnetType = AchievementType::Type1;
  int levelDone = 0;  // tiers claimed, 0..3
};

}  // namespace ze
