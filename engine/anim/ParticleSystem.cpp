/*
 * Sends particles from the object's position in random directions at one speed. Update moves and
 * removes the live ones before it emits, so a new particle first moves a frame later.
 */
#include "engine/anim/ParticleSystem.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/sys/Random.h"
#include "engine/time/Time.h"

namespace ze {

void ParticleSystem::Awake() {
  particles_.reserve(size_t(std::max(0, maxParticles)));
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  playing_ = true;
  time_ = 0;
  emitDebt_ = 0;
  for (int i = 0; i < burst; ++i) Emit();
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit() {
  if (int(particles_.size()) >= maxParticles) return;
  float a = Random::Range(0.f, 6.2831853f);
  Particle p;
  p.position = transform()->position().xy();
  p.velocity = {std::cos(a) * startSpeed, std::sin(a) * startSpeed};
  p.remainingLifetime = p.startLifetime = startLifetime;
  particles_.push_back(p);
}

void ParticleSystem::Update() {
  const float dt = Time::deltaTime;
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.remainingLifetime -= dt;
    if (p.remainingLifetime <= 0) {
      // The last particle fills the gap and i stays put, so that one is still updated this frame;
      // order is not kept.
      particles_[i] = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.position += p.velocity * dt;
    ++i;
  }
  if (!playing_) return;
  if (isEmitting()) {
    // Fractions carry over: 20 per second at 1/60 s owes a third per frame, about one particle
    // every three frames.
    emitDebt_ += emissionRate * dt;
    while (emitDebt_ >= 1) {
      Emit();
      emitDebt_ -= 1;
    }
  }
  time_ += dt;
  if (!loop && time_ >= duration && particles_.empty()) playing_ = false;
}

}  // namespace ze
