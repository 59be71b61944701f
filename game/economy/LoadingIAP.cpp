/*
 * Both timers advance on unscaled time, so the bar keeps moving at time scale zero, and each
 * enable restarts them.
 */
#include "game/economy/LoadingIAP.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace ze {

void LoadingIAP::OnEnable() {
  barTime = shownTime = 0;
  if (Image* b = LoadBar.get()) b->fillAmount = 0;
}

void LoadingIAP::Update() {
  const float dt = Time::unscaledDeltaTime;
  if (barTime <= kFill) {
    barTime += dt;
    // Half a bar per second: 1 s gives 0.5, and the min caps the frame that runs past 2 s.
    if (Image* b = LoadBar.get()) b->fillAmount = std::min(1.0f, barTime * 0.5f);
  } else {
    barTime = 0;
  }
  shownTime += dt;
  if (shownTime >= kGiveUp) gameObject()->SetActive(false);
}

}  // namespace ze
