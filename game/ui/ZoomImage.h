#pragma once
// A short zoom when shown: to 1.05 and back to 1 (scaled time).
#include "engine/object/Component.h"

namespace ze {

class ZoomImage : public Component {
 public:
  void OnEnable() override;
};

}  // namespace ze
