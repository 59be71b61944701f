#pragma once
// A tile of the boost shop: one booster kind with its owned count, three uses for 5 gems
// (only once the booster is unlocked), the heart refill for 5 gems, and its description.
// Every purchase also refreshes the level-start slot of that booster when one is shown.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "game/economy/BoostKind.h"

namespace ze {

class Image;
class InfoBoost;
class Template;
class Text;

class ItemBoostShop : public Component {
 public:
  static constexpr int kPriceGems = 5;

  BoostKind kind_Boost = BoostKind::Boost1;
  Ref<Text> title, numberCurrent;
  Ref<Image> icon;
  std::string iconType;
  Ref<GameObject> buttonBuy, iConLock, infoBoost;
  const Template* effectFly = nullptr;
  Ref<GameObject> parent1, parent2, parent3;

  void Start() override;
  void updateState();
  void imageTextBoost() { updateState(); }
  void ShowPopUpBuy();
  void BuyHeart();
  void ShowInfo();
  void ClickBoostBtn();
  void ShowLevelUnlock();
  void EffectBuyBoost(GameObject* parent);

 private:
  void ShowState();
  // Opens the description popup with this tile's title and icon.
  InfoBoost* OpenInfo();
  int Count() const;
  bool Unlocked() const;
};

}  // namespace ze
