#pragma once
// The strip at the top of a level: the goal's progress bar with three stars, its counter
// text, the requirement icon, the customers still to come or the seconds left, the combo
// lights with their countdown and the pause button. Also the lose call every broken goal
// requirement ends in. One per level scene (`instance`).
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/tween/TweenHandle.h"

namespace ze {

class Image;
class Text;

class TopBar : public Component {
 public:
  static inline Ref<TopBar> instance;

  Ref<Text> txtCoins, txtCUS_NUM, txtTimer;
  Ref<Image> imgCoin, iconCoins, iconFinish;
  Ref<GameObject> bg_iconFinish;
  Ref<Image> imgStar1, imgStar2, imgStar3;
  Ref<GameObject> IconTimer, IconCus, goldPopup, pasueButton;
  int numberCus = 0;
  Ref<GameObject> combo1, combo2, combo3, combo4, combo5;
  Ref<Image> imgTimeCombo;

  void Start() override;
  void Update() override { UpdateCombo(); }

  void updateProgressCoin();
  void updateProgressHeart();
  void updateProgressGem();
  // Bought time: the level timer becomes 30 s (not 30 s more).
  void updateProcessTimer();
  void updateProcess() {}
  void updateProcessXP(int) {}
  void ResetCombo();
  // The lose call of a broken requirement; acts once per level.
  void CallGameLost();
  void missonClick() {}
  void EnablePauseButton();
  // Customers still to come, in the text and numberCus.
  void SetCustomersLeft(int n);

  // Bar fill for `value` between the thresholds; an empty band counts as full. Hearts and
  // dishes fill by value / STAR3 once past STAR3.
  static float Fill(int value, int star1, int star2, int star3, bool counted);
  // 0..3 stars reached by `value`.
  static int StarsReached(int value, int star1, int star2, int star3);

 private:
  void UpdateCombo();
  void Refresh(int value, bool coinStyle);
  void ShakeStar(const Ref<Image>& star);
  TweenHandle starShakes_[3];  // each star's last shake
  bool lostCalled_ = false;
};

}  // namespace ze
