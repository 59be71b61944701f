/*
 * Finds births and deaths by comparing each particle's remaining lifetime with the frame's delta,
 * so nothing is remembered between frames. LateUpdate picks the event and PlayRandom picks the
 * clip, volume and pitch.
 */
#include "game/ui/ParticleSystemSound.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/object/GameObject.h"
#include "engine/sys/Random.h"
#include "engine/time/Time.h"
#include "game/ui/SoundController.h"

namespace ze {

// The clip list must not be empty, which LateUpdate checks before each call; the index runs from 0
// to size - 1.
void ParticleSystemSound::PlayRandom(const std::vector<AudioClip>& clips, Vector3 at, float vMin, float vMax,
                                     float pMin, float pMax) {
  const AudioClip& clip = clips[size_t(Random::RangeExclusive(0, int(clips.size())))];
  float volume = Random::Range(vMin, vMax);
  float pitch = Random::Range(pMin, pMax);
  SoundController::Play(clip, at, volume, pitch);
}

void ParticleSystemSound::LateUpdate() {
  ParticleSystem* ps = GetComponent<ParticleSystem>();
  if (!ps) return;
  const float dt = Time::deltaTime;
  for (const Particle& p : ps->particles()) {
    Vector3 at{p.position.x, p.position.y, 0};
    // With dt 0.02, a particle with 0.01 s left will not reach the next frame, so it sounds now.
    if (!_explosionSound.empty() && p.remainingLifetime < dt)
      PlayRandom(_explosionSound, at, _explosionVolumeMin, _explosionVolumeMax, _explosionPitchMin,
                 _explosionPitchMax);
    // With a start lifetime of 2 and dt 0.02, a particle counts as new while at least 1.98 s
    // remain.
    if (!_shootSound.empty() && p.remainingLifetime >= p.startLifetime - dt)
      PlayRandom(_shootSound, at, _shootVolumeMin, _shootVolumeMax, _shootPitchMin, _shootPitchMax);
  }
}

}  // namespace ze
