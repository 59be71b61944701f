#include "engine/time/Time.h"

namespace ze {

void Time::BeginFrame(float realDt) {
  if (realDt < 0) realDt = 0;
  // A long stall (debugger, window drag) must not make the game jump ahead.
  if (realDt > 0.25f) realDt = 0.25f;
  const float scale = timeScale < 0 ? 0 : timeScale;
  unscaledDeltaTime = realDt;
  deltaTime = realDt * scale;
  smoothDeltaTime = frameCount == 0 ? deltaTime : smoothDeltaTime * 0.8f + deltaTime * 0.2f;
  time += deltaTime;
  unscaledTime += realDt;
  realtimeSinceStartup += realDt;
  ++frameCount;
}

void Time::Reset() {
  deltaTime = unscaledDeltaTime = smoothDeltaTime = 0;
  timeScale = 1;
  time = unscaledTime = realtimeSinceStartup = 0;
  frameCount = 0;
}

}  // namespace ze
