#pragma once
// A heart-reward confirmation another screen activates: a heart is added as it opens, and
// closing opens the level that waited for a heart.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace ze {

class RewardHeart : public Component {
 public:
  Ref<GameObject> iconReward;
  void OnEnable() override;
  void ClosedPopUp();
};

}  // namespace ze
