#pragma once
// A confirmation popup that buys three uses of one booster (`kindBoost`) for `cost` gems;
// short of gems, the coin and gem shop.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "game/economy/BoostKind.h"

namespace ze {

class ItemBoostShop;
class Text;

class BuyBoostShop : public Component {
 public:
  static inline Ref<BuyBoostShop> instance;
  BoostKind kindBoost = BoostKind::Boost1;
  int cost = 5;
  Ref<GameObject> buyCoinGem, bgBlack;
  std::vector<Ref<ItemBoostShop>> itemBoost;  // indexed by BoostKind
  Ref<Text> title, textContent;

  void OnEnable() override;
  void ButtonOk();
  void Closed();

 private:
  void Close();
};

}  // namespace ze
