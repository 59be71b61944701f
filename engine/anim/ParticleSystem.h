#pragma once
// Particles stand-in: emits particles at a rate for a duration (or looping); each
// lives startLifetime seconds. The drawing layer shows live particles as small
// sprites around the emitter.
#include <vector>

#include "engine/object/Component.h"
#include "engine/res/Assets.h"
#include "engine/sys/Math.h"

namespace ze {

struct Particle {
  Vector2 position;  // world units
  Vector2 velocity;
  float remainingLifetime = 0;
  float startLifetime = 0;
};

class ParticleSystem : public Component {
 public:
  // Room for the default maximum is taken as the system is built (a copy made ahead at a
  // level's start then emits without allocating once taken); Awake tops it up when
  // content asks for more.
  ParticleSystem() {
    roles_ = kRoleParticles;
    particles_.reserve(size_t(maxParticles));
  }
  float duration = 1;
  bool loop = false;
  bool playOnAwake = false;
  float startLifetime = 1;
  float startSpeed = 100;
  float emissionRate = 20;  // particles per second
  int burst = 0;            // particles emitted at once on Play
  int maxParticles = 200;
  Sprite sprite;
  mutable SpriteDrawCache drawCache;  // the renderer's, not content
  Color color = Color::White();
  float size = 16;

  void Play();
  // Stops emitting; live particles finish their lives unless `clear`.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && (loop || time_ < duration); }
  int particleCount() const { return int(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  void Awake() override;
  void Update() override;

 private:
  void Emit();
  std::vector<Particle> particles_;
  bool playing_ = false;
  float time_ = 0;
  float emitDebt_ = 0;
};

}  // namespace ze
