#pragma once
// The gift popup after a map video for 100 coins or 1 gem. The video's reward paid the gift;
// the popup shows it and offers one more video for one more gift until the day's map-video
// allowance is used up.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace ze {

class Button;
class Text;

class reward1Gem : public Component {
 public:
  static inline Ref<reward1Gem> intance;

  Ref<Button> btnCollect, CloseToCollect;
  Ref<Text> textContinues, textNumber;
  Ref<GameObject> iconReward, loadAdBlue;
  bool isRewardGem = false;  // the gift kind this popup shows and its next video pays
  int dayOfCreation = 0;

  void Start() override;
  void OnEnable() override;

  void ContinuesClick();
  void Click100CoinsFree();
  // The reward of a continued video: one more gift, once per granted video.
  void RewardAdContinues();
  void ClosedPopup();
  void ClosedPopup1Gem();
  void ClosedPopup100Coins();
  void ClosedPopupNotDelay();
  void ClosedPopupInfo();
  // Hearts up to the cap, refreshing the map's top bar.
  static void addHeart(int n);

 private:
  void Continue(bool gem);
  void ShowState();
  void FlyIcon();
  bool videoPending_ = false;
};

}  // namespace ze
