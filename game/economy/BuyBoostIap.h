#pragma once
// A booster slot's buy popup on the level-start screen: three uses of the chosen booster
// (GameSetting::chooseBoost) for 5 gems; short of gems, the gem shop.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class Image;
class Text;

class BuyBoostIap : public Component {
 public:
  static constexpr int kPriceGems = 5;
  static constexpr int kUses = 3;

  Ref<Text> txtContent;
  Ref<Image> icon;
  std::string iconPan, iconX2, iconTime;
  Ref<GameObject> blurBG;

  static inline Ref<BuyBoostIap> intance;  // the popup shown last
  // The open popup, if any: the back key closes it before the screen under it.
  static BuyBoostIap* Open();

  void OnEnable() override;
  void ClickBuy();
  void ClosedInfo();
};

}  // namespace ze
