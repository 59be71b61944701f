#pragma once
// What the sushi kitchen's machines do when their clock ends: the rice cooker puts out its
// portions, the soup machine fills the empty bowls, a tea cup becomes servable. Each plays
// its skeletal clip while shown ("rise_", "supe_", "tea" + level), twice as fast under the
// fast-cook booster. SoupControl resets a bowl as it shows.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class AudioSource;
class GameManage;
class Image;
class ServingSlot;
class SkeletonAnimation;

// A machine level outside 1..3 counts as the nearest of them.
int MachineLevel(int level);

class CookRice : public Component {
 public:
  Ref<SkeletonAnimation> skeleton;
  void OnEnable() override;
  void DoneCookRice();
};

class CookSoup : public Component {
 public:
  Ref<SkeletonAnimation> skeleton;
  void OnEnable() override;
  void DoneCookSoup();
};

class CookTea : public Component {
 public:
  Ref<Image> imageTea, imageCup;
  Ref<ServingSlot> dragOrder;
  Ref<SkeletonAnimation> skeleton;
  Ref<GameObject> teaLed;
  Ref<AudioSource> audio;
  void OnEnable() override;
  void DoneCookTea();
};

class SoupControl : public Component {
 public:
  Ref<Image> imageSoup;
  void OnEnable() override;
};

}  // namespace ze
