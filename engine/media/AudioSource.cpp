#include "engine/media/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/res/Resources.h"
#include "engine/sys/Math.h"

namespace ze {

static ClipId LoadClip(const AudioClip& c) {
  if (!c) return 0;
  // An absolute path names a file outside the assets, such as downloaded music.
  std::string file = c.path.front() == '/' ? c.path : Resources::ClipFile(c.path);
  return file.empty() ? 0 : AudioDevice::Get().LoadClip(file);
}

void AudioSource::set_volume(float v) {
  volume_ = Clamp01(v);
  if (voice_) AudioDevice::Get().SetVolume(voice_, mute ? 0 : volume_);
}

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::Play() {
  AudioDevice& d = AudioDevice::Get();
  if (voice_) d.Stop(voice_);
  voice_ = 0;
  paused_ = false;
  ClipId id = LoadClip(clip);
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
  ClipId id = LoadClip(c);
  if (id) AudioDevice::Get().PlayOneShot(id, mute ? 0 : Clamp01(volume_ * volumeScale), mixerGroup);
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace ze
