#pragma once
// A buy popup for one booster named in `kindBoost` ("NotFire", "DoubleCoin", "FastCook"):
// three uses for 5 gems, sold only while none are left; short of gems, the gem shop.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class BuyBoost : public Component {
 public:
  static constexpr int kPriceGems = 5;

  static inline Ref<BuyBoost> instance;
  std::string kindBoost;
  Ref<GameObject> GemShop;

  void OnEnable() override;
  void ClickBuyBoost();
  void ClosedPopup();
};

}  // namespace ze
