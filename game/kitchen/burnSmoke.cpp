/*
 * Starts a burnt item's smoke at once and, after each frame, matches its sound and particles to
 * whether the game is playing.
 */
#include "game/kitchen/burnSmoke.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/media/AudioSource.h"
#include "game/core/GameSetting.h"

namespace ze {

namespace {
using S = GameSetting;
}  // namespace

void burnSmoke::Awake() {
  _audio = gameObject()->GetComponent<AudioSource>();
  _particles = gameObject()->GetComponent<ParticleSystem>();
  if (ParticleSystem* p = _particles.get()) p->Play();
  _isPlaying = true;
}

void burnSmoke::LateUpdate() {
  const bool playing = S::_gameState == S::GameState::isPlaying;
  if (AudioSource* a = _audio.get(); a && a->enabled() != playing) a->set_enabled(playing);
  // _isPlaying holds the last state applied, so Play and Stop run only on a change.
  if (ParticleSystem* p = _particles.get(); p && _isPlaying != playing) {
    playing ? p->Play() : p->Stop();
    _isPlaying = playing;
  }
}

}  // namespace ze
