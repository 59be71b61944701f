#pragma once
// The floating "x<n>" label of an achievement's gem reward.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class Text;

class RewardGemAchi : public Component {
 public:
  int numReward = 0;
  Ref<Text> txtReward;
  void Start() override;
};

}  // namespace ze
