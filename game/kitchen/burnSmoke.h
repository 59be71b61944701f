#pragma once
// Smoke and sound of a burnt item; both stand still while the game is not playing.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class AudioSource;
class ParticleSystem;

class burnSmoke : public Component {
 public:
  Ref<AudioSource> _audio;
  Ref<ParticleSystem> _particles;
  bool _isPlaying = false;
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace ze
