#pragma once
// The boost shop panel; so far the heart count the map top bar writes into.
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/Text.h"

namespace ze {

class BoostShopControler : public Component {
 public:
  static inline Ref<BoostShopControler> instance;  // while the panel is open
  Ref<Text> numberHeart;
  void Awake() override { instance = this; }
};

}  // namespace ze
