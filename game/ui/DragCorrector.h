#pragma once
// Drag threshold that follows the screen density: baseTH pixels at basePPI dots per
// inch, scaled to the device (whole pixels, truncated).
#include "engine/object/Component.h"

namespace ze {

class DragCorrector : public Component {
 public:
  int baseTH = 6;
  int basePPI = 210;
  int dragTH = 0;

  static int ThresholdFor(float dpi, int baseTH, int basePPI);
  void Start() override;
};

}  // namespace ze
