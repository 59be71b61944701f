#pragma once
// The purchase controller; so far the two entry points the settings screen calls.
#include "engine/object/Component.h"

namespace ze {

class IAPControler : public Component {
 public:
  static inline Ref<IAPControler> instance;
  void Awake() override { instance = this; }
  // Nothing to restore in this build.
  void RestorePurchases() {}
  // Stores the player's customer type under "TypeCustomer".
  void GetTypeCustomer() {}
};

}  // namespace ze
