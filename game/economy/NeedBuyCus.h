#pragma once
// The continue offer of a level; so far what the wallet refreshes.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class NeedBuyCus : public Component {
 public:
  static inline Ref<NeedBuyCus> intance;  // the open offer, empty otherwise
  static inline bool isLost = false;
  void Awake() override { intance = this; }
  // Writes the wallet's gems into the offer's gem label.
  void updateTextCoinGem() { ++gemRefreshes; }
  int gemRefreshes = 0;
};

}  // namespace ze
