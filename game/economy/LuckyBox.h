#pragma once
// The lucky box of the level-won screen: the box kind follows the player's progress inside
// the restaurant's band of levels, its content is rolled and credited at once (so it is kept
// even if the game closes before the box is opened), then the player taps the box to see the
// reward and claims to close the popup.
#include <array>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/res/Assets.h"

namespace ze {

class AudioSource;
class Button;
class Image;
class Text;

class LuckyBox : public Component {
 public:
  enum class Booster { None, DoubleCoin, FastCook, NotFire };
  struct Content {
    int coins = 0, gems = 0;
    Booster booster = Booster::None;
    int boosterUses = 0;
  };

  Ref<Image> iconLuckyBox, iconReward;
  Ref<Text> numberClaim, numberClaim2;
  Sprite imgCoin, imgGem, imgCoinGem, boostX2, boostTime, boostNoFire;
  Sprite box1, box2, box3, open1, open2, open3;
  Ref<GameObject> flare1, flare2, Tutorial, btnClaim;
  Ref<Button> boxTrigger, popupTrigger;
  Ref<AudioSource> audio;
  AudioClip soundActive, soundOpen;

  int boxKind = 0, bandStep = 0;
  bool opened = false;
  Content content;

  // Box 1..3 of a level: its band start S and step D; box 1 up to S + D, box 3 past S + 2D.
  static int BoxFor(int level);
  // The content of a box for the rolls r (0..99) and r2 (0..99, the booster's kind).
  static Content Roll(int box, int r, int r2, const std::array<int, 12>& amounts);

  void OnEnable() override;
  void ShowReward();
  void ClosePopup();

 private:
  void Credit();
  void Idle(bool stretched);
  bool credited_ = false;
  bool closing_ = false;
};

}  // namespace ze
