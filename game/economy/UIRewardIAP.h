#pragma once
// The reward line of a purchase ("+1500 coins +20 gems"); so far the values the
// reward overlay hands it.
#include "engine/object/Component.h"

namespace ze {

class UIRewardIAP : public Component {
 public:
  float yPosition = 0;  // local height the line rises to
  int coins = 0, gems = 0;
  void onSetData(int coinAmount, int gemAmount) {
    coins = coinAmount;
    gems = gemAmount;
  }
};

}  // namespace ze
