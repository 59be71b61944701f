#include "engine/media/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/res/Resources.h"
#include "engine/sys/Math.h"

#include <string>
#include <unordered_map>

namespace ze {

// Resolved clips by resource path for the installed device: playing a sound again looks
// nothing up and builds no path string. A missing resource is kept as missing too; an
// absolute path that fails is not (a download may bring the file later).
static ClipId LoadClip(const AudioClip& c) {
  if (!c) return 0;
  static std::unordered_map<std::string, ClipId> known;
  static uint64_t generation = 0;
  if (generation != AudioDevice::Generation()) {
    known.clear();
    generation = AudioDevice::Generation();
  }
  if (auto it = known.find(c.path); it != known.end()) return it->second;
  // An absolute path names a file outside the assets, such as downloaded music.
  std::string file = c.path.front() == '/' ? c.path : Resources::ClipFile(c.path);
  const ClipId id = file.empty() ? 0 : AudioDevice::Get().LoadClip(file);
  if (id || c.path.front() != '/') known.emplace(c.path, id);
  return id;
}

void AudioSource::Preload(const AudioClip& c) { LoadClip(c); }

int AudioSource::Resolve(const AudioClip& c) {
  const std::string& p = c.path;
  const uint64_t generation = AudioDevice::Generation();
  if (last_.id && last_.generation == generation && p.size() == last_.len && p.compare(0, p.size(), last_.path, last_.len) == 0)
    return last_.id;
  const ClipId id = LoadClip(c);
  if (id && p.size() <= sizeof last_.path) {
    p.copy(last_.path, p.size());
    last_.len = uint8_t(p.size());
    last_.id = id;
    last_.generation = generation;
  }
  return id;
}

void AudioSource::set_volume(float v) {
  volume_ = Clamp01(v);
  if (voice_) AudioDevice::Get().SetVolume(voice_, mute ? 0 : volume_);
}

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::Play() { Play(clip); }

void AudioSource::Play(const AudioClip& c) {
  AudioDevice& d = AudioDevice::Get();
  if (voice_) d.Stop(voice_);
  voice_ = 0;
  paused_ = false;
  ClipId id = Resolve(c);
  if (!id) return;
  voice_ = d.Play(id, mute ? 0 : volume_, loop);
  if (voice_ && !mixerGroup.empty()) d.SetGroup(voice_, mixerGroup);
}

void AudioSource::Pause() {
  if (voice_ && isPlaying()) {
    AudioDevice::Get().Pause(voice_);
    paused_ = true;
  }
}

void AudioSource::UnPause() {
  if (voice_ && paused_) {
    AudioDevice::Get().Resume(voice_);
    paused_ = false;
  }
}

void AudioSource::Stop() {
  if (voice_) AudioDevice::Get().Stop(voice_);
  voice_ = 0;
  paused_ = false;
}

bool AudioSource::isPlaying() const { return voice_ && AudioDevice::Get().IsPlaying(voice_); }

void AudioSource::PlayOneShot(const AudioClip& c, float volumeScale) {
  ClipId id = Resolve(c);
  if (id) AudioDevice::Get().PlayOneShot(id, mute ? 0 : Clamp01(volume_ * volumeScale), mixerGroup);
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace ze
