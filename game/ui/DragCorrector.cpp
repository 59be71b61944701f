/*
 * Start works out the threshold once from the screen density.
 */
#include "game/ui/DragCorrector.h"

#include "platform/DeviceInfo.h"

namespace ze {

int DragCorrector::ThresholdFor(float dpi, int baseTH, int basePPI) {
  // The density is truncated before the multiplication: 320.9 gives 320 * 6 / 210 = 9. A zero
  // basePPI returns baseTH and avoids dividing by zero.
  return basePPI == 0 ? baseTH : int(dpi) * baseTH / basePPI;
}

void DragCorrector::Start() { dragTH = ThresholdFor(DeviceInfo::ScreenDpi(), baseTH, basePPI); }

}  // namespace ze
