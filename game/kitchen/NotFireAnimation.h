#pragma once
// The not-burn booster's icon on a pan: flies in 5 s after it is first shown and bursts
// into stars. Decoration only; the clocks carry the booster's effect.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/time/Routine.h"

namespace ze {

class AudioSource;

class NotFireAnimation : public Component {
 public:
  Ref<AudioSource> audioSource;
  void OnEnable() override;
  void OnFlyInDone();

 private:
  Routine FlyIn();
  bool shownOnce_ = false;
};

}  // namespace ze
