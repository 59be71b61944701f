#pragma once
// The promotion reward popup ("Prefab/Map/PopPromote"); its creator sets the fields.
#include <string>

#include "engine/object/Component.h"

namespace ze {

class RewardPromote : public Component {
 public:
  int numberCoins = 0;
  int numberGems = 0;
  std::string keySave;
};

}  // namespace ze
