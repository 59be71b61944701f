#pragma once
// The process-wide sound output. Game code talks to AudioDevice::Get(); the desktop
// backend installs a MixerAudioDevice (SDL_mixer), everything else runs on the silent
// RecordingAudioDevice, which tests read back.
//
// Contract shared by every device (main thread only):
// - Clips are loaded by absolute file path and cached by that path; a missing or
//   unreadable file gives clip 0 without logging an error (missing content is normal).
// - A voice is one playing instance of a clip. Its time advances only through
//   Update(unscaledDt), so "is it still playing" answers the same on every device:
//   a non-looping voice stops once its time reaches the clip length; a looping one
//   wraps. Finished and stopped voices are forgotten; asking about them gives
//   false / 0.
// - Volumes are clamped to 0..1. A voice is heard at
//   volume x master volume x gain of its mixer group, where the group's gain is the
//   mixer parameter of the same name, in decibels (10^(dB/20); -80 dB or less is silent).
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ze {

using ClipId = int;  // 0 = no clip

struct AudioClipInfo {
  std::string path;    // as passed to LoadClip; empty for an unknown id
  float length = 0.f;  // seconds
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // The installed device; a RecordingAudioDevice until something else is installed.
  static AudioDevice& Get();
  // Replaces the device (nullptr puts back a fresh recording device).
  static void Install(std::unique_ptr<AudioDevice> device);
  // Counts installs, so what callers cached about clips can tell a new device.
  static uint64_t Generation();

  // Converts a mixer level in decibels to a linear gain (0 at or below -80 dB).
  static float DecibelsToGain(float dB);

  // --- clips
  ClipId LoadClip(const std::string& absPath);
  float ClipLength(ClipId clip) const;
  AudioClipInfo ClipInfo(ClipId clip) const;

  // --- voices; every call on an unknown voice is a no-op
  // Starts a voice at time 0; returns its id, or 0 for an unknown clip.
  int Play(ClipId clip, float volume, bool loop);
  // A fire-and-forget voice (never loops); returns its id like Play.
  int PlayOneShot(ClipId clip, float volume, const std::string& group = {});
  void SetVolume(int voice, float volume);
  void SetLoop(int voice, bool loop);  // turning it off lets the current pass finish
  void SetGroup(int voice, const std::string& group);
  void Pause(int voice);
  void Resume(int voice);
  void Stop(int voice);
  bool IsPlaying(int voice) const;  // false while paused, after the end, after Stop
  bool IsPaused(int voice) const;
  float VoiceTime(int voice) const;  // position in the clip, seconds
  float VoiceVolume(int voice) const;
  ClipId VoiceClip(int voice) const;
  std::string VoiceGroup(int voice) const;
  int LiveVoiceCount() const { return int(voices_.size()); }

  // --- mix
  void SetMasterVolume(float volume);
  float MasterVolume() const { return master_; }
  void SetMixerParameter(const std::string& name, float dB);
  bool GetMixerParameter(const std::string& name, float& out) const;
  // The gain a voice is heard at, after master volume and its group (0..1).
  float EffectiveGain(int voice) const;

  // Advances every playing voice by the frame's unscaled time; once per frame.
  void Update(float unscaledDt);
  // Seconds of Update time since the device was made.
  double Now() const { return now_; }

 protected:
  struct Clip {
    std::string path;
    float length = 0.f;
  };
  struct Voice {
    ClipId clip = 0;
    float volume = 1.f;
    bool loop = false;
    bool paused = false;
    bool oneShot = false;
    float time = 0.f;
    std::string group;
  };

  // Device hooks. OpenClip reads the file and reports its length; false = unreadable.
  virtual bool OpenClip(ClipId id, const std::string& absPath, float& length) = 0;
  virtual void OnStart(int id, const Voice& v) {}
  virtual void OnGain(int id, const Voice& v, float gain) {}
  virtual void OnLoopChanged(int id, const Voice& v) {}
  virtual void OnPause(int id, const Voice& v) {}
  virtual void OnResume(int id, const Voice& v) {}
  // The voice is over (stopped, or reached its end); free what it holds.
  virtual void OnEnd(int id, const Voice& v, bool stopped) {}
  // Called after a looping voice wrapped back to its start during Update.
  virtual void OnWrapped(int id, const Voice& v) {}

  const Clip* FindClip(ClipId id) const;
  const Voice* FindVoice(int id) const;
  void RefreshGains();

 private:
  int StartVoice(ClipId clip, float volume, bool loop, bool oneShot, const std::string& group);
  Voice* MutableVoice(int id);
  using VoiceList = std::vector<std::pair<int, Voice>>;
  void EndVoice(VoiceList::iterator it, bool stopped);
  VoiceList::iterator VoiceAt(int id);
  VoiceList::const_iterator VoiceAt(int id) const;
  float GroupGain(const std::string& group) const;

  // id = index + 1; a deque, so a clip's path stays where it is as clips are added
  // (recorded plays point at it).
  std::deque<Clip> clips_;
  std::map<std::string, ClipId, std::less<>> clipByPath_;
  // Live voices by id; ids only grow, so appending keeps the list sorted. A flat list
  // with room kept: starting a voice does not allocate.
  VoiceList voices_;
  std::map<std::string, float> mixerDb_;
  int nextVoice_ = 1;
  float master_ = 1.f;
  double now_ = 0.0;
};

}  // namespace ze
