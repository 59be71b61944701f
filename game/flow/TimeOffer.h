#pragma once
// The map's timed-offer button; so far what the caption refresh writes into.
#include "engine/object/Component.h"
#include "engine/ui/Text.h"

namespace ze {

class TimeOffer : public Component {
 public:
  static inline Ref<TimeOffer> intance;  // empty when no offer shows
  Ref<Text> timeoOffer;
  void Awake() override { intance = this; }
};

}  // namespace ze
