#pragma once
// A store product button; so far the follow-up check run after a purchase reward.
#include "engine/object/Component.h"

namespace ze {

class IAPItem : public Component {
 public:
  // Closes the follow-up pack offer when the current purchase calls for it.
  static void CheckShowIapAfter() {}
};

}  // namespace ze
