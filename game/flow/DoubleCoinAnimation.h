#pragma once
// The won screen's double-coins badge: gone when the booster was off; otherwise it flies in
// from above 5 s after the screen opens and sparkles where it lands.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class AudioSource;

class DoubleCoinAnimation : public Component {
 public:
  Ref<AudioSource> audio;

  void OnEnable() override;
  void Start() override;
  void OnFlyInDone();

 private:
  bool started_ = false;
};

}  // namespace ze
