#pragma once
// The popup that confirms leaving a level from the pause menu: going back costs a heart
// (none in the endless run) and leads to the map or the band's upgrade scene; 5 gems
// refill the hearts and replay; closing plays on. With too few gems for the refill it
// returns to the pause menu, so the level is never left frozen behind the shop.
#include "engine/object/Component.h"

namespace ze {

class LostHeart : public Component {
 public:
  static constexpr int kRefillGems = 5;

  void OnEnable() override;
  void BackMap();
  void BuyHeart();
  void ClosedPopUp();
  void ClosedPopUpBuyHeart();
  void gemPopupShow();
  void loadingDay(int wait, int scene);

 private:
  void Close(float duration);
};

}  // namespace ze
