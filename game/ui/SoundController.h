#pragma once
// Plays fireworks clips at a world position. The mix is not positional and the
// device has no pitch control, so position and pitch are accepted but not heard.
#include "engine/res/Assets.h"
#include "engine/sys/Math.h"

namespace ze {

class SoundController {
 public:
  static void Play(const AudioClip& clip, Vector3 position, float volume, float pitch);
};

}  // namespace ze
