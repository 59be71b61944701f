#pragma once
// A customer's patience bar: drains over the level's patience time, switches its picture
// at one half (the heart goes) and one quarter, and refills on request.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class Image;
class PlayerController;

class CountTimeOrder : public Component {
 public:
  float _TimeWait = 30;
  float _fillmount = 1;
  bool ResetTime = false;
  Ref<Image> img;
  Ref<GameObject> heart;
  Ref<PlayerController> _playerControl;
  bool passedHalf = false, passedQuarter = false;

  void OnEnable() override;
  void Update() override;
};

}  // namespace ze
