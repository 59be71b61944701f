#pragma once
// The second thank-you popup after rating; as RewardRating, it confirms and closes.
#include "engine/object/Component.h"

namespace ze {

class RewardRateControl : public Component {
 public:
  static constexpr const char* kTemplate = "Prefab/Rating/RewardRateControl";
  void ButtonOk();
};

}  // namespace ze
