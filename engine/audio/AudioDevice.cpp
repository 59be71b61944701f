/*
 * Keeps the clip, voice and mix state that is the same for every device, and calls virtual hooks
 * so a backend can turn it into sound. An id from LoadClip goes to StartVoice, which appends a
 * voice; later calls look that voice up by its id, change it and then tell the matching hook.
 * Every new level reaches the backend as an EffectiveGain passed to OnGain. Only Update moves
 * time, and it ends or wraps voices by clip length, whatever the backend is doing. Hooks run while
 * a reference or iterator into the voice list is held, so a hook must not start or stop voices.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/RecordingAudioDevice.h"

namespace ze {
namespace {
// A function-local static is built on first use, so the slot exists even when another file's
// static initialiser asks for the device.
std::unique_ptr<AudioDevice>& Installed() {
  static std::unique_ptr<AudioDevice> device;
  return device;
}

uint64_t& Installs() {
  static uint64_t n = 0;
  return n;
}

// NaN needs its own test: std::clamp would hand it back unchanged, because every comparison with
// it is false.
float Clamp01(float v) { return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }
}  // namespace

AudioDevice& AudioDevice::Get() {
  auto& device = Installed();
  // This default does not count as an install, so Generation stays 0 until Install is called.
  if (!device) device = std::make_unique<RecordingAudioDevice>();
  return *device;
}

void AudioDevice::Install(std::unique_ptr<AudioDevice> device) {
  auto& slot = Installed();
  slot.reset();  // the old device lets go of SDL before the new one takes it
  slot = device ? std::move(device) : std::make_unique<RecordingAudioDevice>();
  // Counted for nullptr too, since clip ids from the old device mean nothing to its replacement.
  ++Installs();
}

uint64_t AudioDevice::Generation() { return Installs(); }

// 0 dB gives 1, -20 dB gives 0.1 and +20 dB gives 10. A result above 1 is allowed here;
// EffectiveGain clamps the final product.
float AudioDevice::DecibelsToGain(float dB) {
  if (std::isnan(dB) || dB <= -80.f) return 0.f;
  return std::pow(10.f, dB / 20.f);
}

// --- clips

ClipId AudioDevice::LoadClip(const std::string& absPath) {
  if (absPath.empty()) return 0;
  if (auto it = clipByPath_.find(absPath); it != clipByPath_.end()) return it->second;
  // The id is fixed before the file opens, but nothing is stored on failure, so the next clip that
  // does open gets the same number.
  const ClipId id = ClipId(clips_.size()) + 1;
  float length = 0.f;
  // Written as a negation so that a NaN length fails too. A zero length must not get through, as
  // Update divides by it when a loop wraps.
  if (!OpenClip(id, absPath, length) || !(length > 0.f)) return 0;  // not cached: may appear later
  clips_.push_back({absPath, length});
  clipByPath_[absPath] = id;
  return id;
}

const AudioDevice::Clip* AudioDevice::FindClip(ClipId id) const {
  return id >= 1 && id <= ClipId(clips_.size()) ? &clips_[size_t(id - 1)] : nullptr;
}

float AudioDevice::ClipLength(ClipId clip) const {
  const Clip* c = FindClip(clip);
  return c ? c->length : 0.f;
}

AudioClipInfo AudioDevice::ClipInfo(ClipId clip) const {
  const Clip* c = FindClip(clip);
  return c ? AudioClipInfo{c->path, c->length} : AudioClipInfo{};
}

// --- voices

int AudioDevice::StartVoice(ClipId clip, float volume, bool loop, bool oneShot,
                            const std::string& group) {
  if (!FindClip(clip)) return 0;
  const int id = nextVoice_++;
  // Room grows 64, 128, 256 and stays when voices end, so only a new peak of live voices
  // allocates.
  if (voices_.size() == voices_.capacity()) voices_.reserve(std::max<size_t>(64, voices_.size() * 2));
  Voice& v = voices_.emplace_back(id, Voice{}).second;
  v.clip = clip;
  v.volume = Clamp01(volume);
  // One-shot wins over loop, and SetLoop keeps to the same rule later.
  v.loop = loop && !oneShot;
  v.oneShot = oneShot;
  v.group = group;
  // The voice is already in the list here, so OnStart can ask for EffectiveGain(id).
  OnStart(id, v);
  OnGain(id, v, EffectiveGain(id));
  return id;
}

int AudioDevice::Play(ClipId clip, float volume, bool loop) {
  return StartVoice(clip, volume, loop, false, {});
}

int AudioDevice::PlayOneShot(ClipId clip, float volume, const std::string& group) {
  return StartVoice(clip, volume, false, true, group);
}

// Binary search, which relies on the list being sorted by id. With voices 3, 7 and 9 live, asking
// for 5 lands on 7, the ids differ, and the result is end().
AudioDevice::VoiceList::iterator AudioDevice::VoiceAt(int id) {
  auto it = std::lower_bound(voices_.begin(), voices_.end(), id, [](const auto& e, int k) { return e.first < k; });
  return it != voices_.end() && it->first == id ? it : voices_.end();
}

AudioDevice::VoiceList::const_iterator AudioDevice::VoiceAt(int id) const {
  return const_cast<AudioDevice*>(this)->VoiceAt(id);
}

AudioDevice::Voice* AudioDevice::MutableVoice(int id) {
  auto it = VoiceAt(id);
  return it == voices_.end() ? nullptr : &it->second;
}

const AudioDevice::Voice* AudioDevice::FindVoice(int id) const {
  auto it = VoiceAt(id);
  return it == voices_.end() ? nullptr : &it->second;
}

void AudioDevice::SetVolume(int voice, float volume) {
  if (Voice* v = MutableVoice(voice)) {
    v->volume = Clamp01(volume);
    OnGain(voice, *v, EffectiveGain(voice));
  }
}

void AudioDevice::SetLoop(int voice, bool loop) {
  Voice* v = MutableVoice(voice);
  // An unchanged value returns early, so the hook hears only real changes.
  if (!v || v->oneShot || v->loop == loop) return;
  v->loop = loop;
  OnLoopChanged(voice, *v);
}

void AudioDevice::SetGroup(int voice, const std::string& group) {
  if (Voice* v = MutableVoice(voice)) {
    v->group = group;
    OnGain(voice, *v, EffectiveGain(voice));
  }
}

void AudioDevice::Pause(int voice) {
  Voice* v = MutableVoice(voice);
  if (!v || v->paused) return;
  v->paused = true;
  OnPause(voice, *v);
}

void AudioDevice::Resume(int voice) {
  Voice* v = MutableVoice(voice);
  if (!v || !v->paused) return;
  v->paused = false;
  OnResume(voice, *v);
}

// The hook runs first because it is handed the voice still in the list. The erase then shifts
// later voices down, so iterators and references from this one onwards are dead.
void AudioDevice::EndVoice(VoiceList::iterator it, bool stopped) {
  OnEnd(it->first, it->second, stopped);
  voices_.erase(it);
}

void AudioDevice::Stop(int voice) {
  if (auto it = VoiceAt(voice); it != voices_.end()) EndVoice(it, true);
}

bool AudioDevice::IsPlaying(int voice) const {
  const Voice* v = FindVoice(voice);
  return v && !v->paused;
}

bool AudioDevice::IsPaused(int voice) const {
  const Voice* v = FindVoice(voice);
  return v && v->paused;
}

float AudioDevice::VoiceTime(int voice) const {
  const Voice* v = FindVoice(voice);
  return v ? v->time : 0.f;
}

float AudioDevice::VoiceVolume(int voice) const {
  const Voice* v = FindVoice(voice);
  return v ? v->volume : 0.f;
}

ClipId AudioDevice::VoiceClip(int voice) const {
  const Voice* v = FindVoice(voice);
  return v ? v->clip : 0;
}

std::string AudioDevice::VoiceGroup(int voice) const {
  const Voice* v = FindVoice(voice);
  return v ? v->group : std::string{};
}

// --- mix

float AudioDevice::GroupGain(const std::string& group) const {
  // A voice without a group, or with one nobody has set a level for, plays at full group gain.
  if (group.empty()) return 1.f;
  auto it = mixerDb_.find(group);
  return it == mixerDb_.end() ? 1.f : DecibelsToGain(it->second);
}

float AudioDevice::EffectiveGain(int voice) const {
  const Voice* v = FindVoice(voice);
  if (!v) return 0.f;
  // A boosted group can push the product past 1: volume 0.5, master 1 and +20 dB make 5, which is
  // cut to 1.
  return std::clamp(v->volume * master_ * GroupGain(v->group), 0.f, 1.f);
}

void AudioDevice::RefreshGains() {
  for (auto& [id, v] : voices_) OnGain(id, v, EffectiveGain(id));
}

void AudioDevice::SetMasterVolume(float volume) {
  master_ = Clamp01(volume);
  RefreshGains();
}

void AudioDevice::SetMixerParameter(const std::string& name, float dB) {
  // NaN is dropped and the group keeps its previous level.
  if (std::isnan(dB)) return;
  mixerDb_[name] = dB;
  RefreshGains();
}

bool AudioDevice::GetMixerParameter(const std::string& name, float& out) const {
  auto it = mixerDb_.find(name);
  if (it == mixerDb_.end()) return false;
  out = it->second;
  return true;
}

void AudioDevice::Update(float unscaledDt) {
  // A negative, NaN or infinite step counts as 0, so one bad frame time cannot spoil voice times
  // or the clock.
  const float dt = std::isfinite(unscaledDt) && unscaledDt > 0.f ? unscaledDt : 0.f;
  now_ += dt;
  // The index moves on only when a voice is kept, because ending one shifts the next voice into
  // the same slot.
  for (size_t i = 0; i < voices_.size();) {
    Voice& v = voices_[i].second;
    if (v.paused) {
      ++i;
      continue;
    }
    const float length = ClipLength(v.clip);
    v.time += dt;
    if (v.time < length) {
      ++i;
    } else if (v.loop) {
      // A long frame can span several passes: length 2 and time 6.4 leave 0.4. OnWrapped is still
      // called once, not once per pass.
      v.time = std::fmod(v.time, length);
      OnWrapped(voices_[i].first, v);
      ++i;
    } else {
      EndVoice(voices_.begin() + long(i), false);
    }
  }
}

}  // namespace ze
