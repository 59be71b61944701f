#pragma once
// The pack-after popup: the basic product pressed last beside a triple and a quintuple
// offer of it (offers only: no store product exists for them). While it is open, buy
// clicks and credits send their "_basic" events.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class IAPItem;
class Image;
class Text;

class IAPPackAfter : public Component {
 public:
  static inline Ref<IAPPackAfter> intance;
  std::vector<Ref<IAPItem>> iapItem;
  std::vector<Ref<Text>> arrayPriceText, rewardCoin, rewardGem;
  std::vector<Ref<Image>> imagePack;
  std::vector<Ref<GameObject>> txtPack;
  Ref<GameObject> bgBlue;

  void Start() override;
  void OnDestroy() override;
  void FillOffer();
  static void SetPriceBestFit(Text* t);
  void ClosedPopup();

 private:
  bool closing_ = false;
};

}  // namespace ze
