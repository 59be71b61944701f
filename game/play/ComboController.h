#pragma once
// Combo chains: quick serves count up; the third, fourth and fifth serve of a chain show
// a popup that pays its bonus 2.5 s later unless a later step of the same chain
// superseded it. ComboController is the popup ("Prefab/Combo"); Step is what every
// serving slot runs after a serve.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/res/Assets.h"
#include "engine/time/Routine.h"

namespace ze {

class AudioSource;
class SkeletonAnimation;
class Text;

class ComboController : public Component {
 public:
  Ref<Text> textCoin, textCombo;
  int numberCombo = 0;
  int numberCoins = 0;  // pending bonus; 0 pays nothing
  Ref<GameObject> conbo;
  Ref<SkeletonAnimation> animCombo;
  std::string anim3 = "3", anim4 = "4", anim5 = "5";
  AudioClip comboX3;
  Ref<AudioSource> audio;

  void Start() override;

  // The combo step after a successful serve, anchored at the served customer.
  static void Step(GameObject* anchor);
  // Creates the popup for `number` beside the anchor.
  static ComboController* ShowCombo(GameObject* anchor, int number);

 private:
  Routine Reward();
};

}  // namespace ze
