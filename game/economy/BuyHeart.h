#pragma once
// The hearts popup. Buying hearts belongs to the store, which this build lacks; the popup
// only tells the player to wait for the refill and closes. `showLevel` opens the level a
// player picked without hearts once a heart is back.
#include "engine/object/Component.h"

namespace ze {

class BuyHeart : public Component {
 public:
  // Sets the level, reads its rows and the first restaurant's cook-time defaults, as a
  // tap on its node does.
  static void showLevel(int level);
  void Closed();
};

}  // namespace ze
