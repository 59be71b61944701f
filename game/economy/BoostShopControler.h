#pragma once
// The boost shop panel (the shop popup's booster page): its heart count, written by the
// map top bar's heart refresh too, and its close.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class Text;

class BoostShopControler : public Component {
 public:
  static inline Ref<BoostShopControler> instance;  // while the panel exists
  Ref<GameObject> btnBuy;
  Ref<Text> numberHeart;

  void OnEnable() override;
  void closeBoostShop();
};

}  // namespace ze
