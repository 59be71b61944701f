#include "game/ui/UIIgnoreTimeScale.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

namespace ze {

void UIIgnoreTimeScale::Start() { last_ = Time::realtimeSinceStartup; }

// The particle system has already stepped by the scaled frame time; it is stepped
// again by what the time scale held back, so it runs at real speed in total.
void UIIgnoreTimeScale::Update() {
  double now = Time::realtimeSinceStartup;
  float behind = float(now - last_) - Time::deltaTime;
  last_ = now;
  if (behind <= 1e-6f) return;
  const float saved = Time::deltaTime;
  Time::deltaTime = behind;
  for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>()) ps->Update();
  Time::deltaTime = saved;
}

}  // namespace ze
