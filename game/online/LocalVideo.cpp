/*
 * Polls the host's activity and removes itself once that reports no time left or is missing, so
 * Skip only has to ask the host to stop.
 */
#include "game/online/LocalVideo.h"

#include <cmath>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "game/online/AdsUlvane.h"
#include "platform/LocalAdHost.h"

namespace ze {

void LocalVideo::Skip() {
  if (AdsUlvane::activity) AdsUlvane::activity->SkipPlaying();
}

void LocalVideo::Update() {
  const float left = AdsUlvane::activity ? AdsUlvane::activity->PlayingSecondsLeft() : -1;
  if (left < 0) {
    GameObject::Destroy(gameObject());
    return;
  }
  // Rounds up, so 4.2 s shows 5 and 0 appears only when nothing is left.
  const int seconds = int(std::ceil(left));
  if (seconds != shown_)
    if (Text* t = txtSeconds.get()) {
      shown_ = seconds;
      t->text = std::to_string(seconds);
    }
}

}  // namespace ze
