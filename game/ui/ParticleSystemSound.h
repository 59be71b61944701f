#pragma once
// Fireworks sounds of a particle system: a shoot clip for each particle born this
// frame and an explosion clip for each one that dies this frame, at random volume
// and pitch within the ranges.
#include <vector>

#include "engine/object/Component.h"
#include "engine/res/Assets.h"
#include "engine/sys/Math.h"

namespace ze {

class ParticleSystem;

class ParticleSystemSound : public Component {
 public:
  std::vector<AudioClip> _shootSound, _explosionSound, _crackleSound;
  float _shootPitchMin = 0.75f, _shootPitchMax = 1.25f, _shootVolumeMin = 0.25f, _shootVolumeMax = 0.75f;
  float _explosionPitchMin = 0.75f, _explosionPitchMax = 1.25f;
  float _explosionVolumeMin = 0.25f, _explosionVolumeMax = 0.75f;
  float _cracklePitchMin = 0.75f, _cracklePitchMax = 1.25f, _crackleVolumeMin = 0.25f, _crackleVolumeMax = 0.75f;
  float _crackleDelay = 0.25f;
  int _crackleMultiplier = 3;

  void LateUpdate() override;

 private:
  static void PlayRandom(const std::vector<AudioClip>& clips, Vector3 at, float vMin, float vMax, float pMin,
                         float pMax);
};

}  // namespace ze
