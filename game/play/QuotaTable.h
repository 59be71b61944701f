#pragma once
// The order-quota component of a gameplay scene: when it starts it becomes its
// restaurant's live table and clears the cycle's counters (the bag and maxima stay as
// level loading left them).
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class QuotaTable : public Component {
 public:
  static inline Ref<QuotaTable> instance;
  int restaurant = 1;  // 1..7
  void Start() override;
};

}  // namespace ze
