/*
 * Both counters grow by the frame's scaled time: fill_ wraps by itself to restart the bar, while
 * life_ decides when the object is hidden. OnEnable zeroes both, so a reused object starts afresh.
 */
#include "game/ui/BlueLoading.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace ze {

void BlueLoading::OnEnable() { fill_ = life_ = 0; }

void BlueLoading::Update() {
  if (fill_ <= kFill) {
    fill_ += Time::deltaTime;
    if (Image* bar = LoadBar.get()) bar->fillAmount = fill_ / kFill;
  } else {
    fill_ = 0;
  }
  life_ += Time::deltaTime;
  if (life_ >= kLife) gameObject()->SetActive(false);
}

}  // namespace ze
