#pragma once
// The rate-us popup: closing it opens the rating prompt. It pays nothing: rewards tied to
// a rating are not allowed.
#include "engine/object/Component.h"

namespace ze {

class RatingPopup : public Component {
 public:
  static constexpr const char* kTemplate = "Prefab/Rating/RateUs";
  static inline bool fromRate = false;  // the prompt belongs to the after-level flow

  void Start() override;
  void closeRate();
};

}  // namespace ze
