#pragma once
// The floating reward line of a purchase ("+1500" beside a coin, "+20" beside a gem): rises
// to yPosition in 2 s, fades out in 0.5 s and removes itself. Unscaled time.
#include <functional>

#include "engine/object/Component.h"

namespace ze {

class Image;
class Text;

class UIRewardIAP : public Component {
 public:
  static constexpr float kRise = 2, kFade = 0.5f;
  Ref<Text> txtGem, txtCoin;
  Ref<Image> imgGem, imgCoin;
  float yPosition = 0;  // local height the line rises to
  int coins = 0, gems = 0;
  std::function<void()> onDone;

  void onSetData(int coinAmount, int gemAmount);
  void Start() override;

 private:
  void FadeOut();
};

}  // namespace ze
