#pragma once
// The desktop device: plays clips through SDL_mixer (WAV, OGG, MP3).
//
// Clips are decoded on load; a clip that decodes to more than kLargeClipBytes (music) is
// instead decoded when a voice starts and released when its last voice ends, so a
// dozen music tracks do not sit in memory at once. Each voice gets its own mixer channel,
// allocated here (never SDL_mixer's "any free channel"), so ending a voice can never
// silence another one.
//
// When the audio device cannot be opened (no sound card, SDL_AUDIODRIVER naming a missing
// driver) the constructor logs one info line and the device runs silent: clips still load
// by their headers and voices still start, advance and end exactly as with sound.
#include <cstddef>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace ze {

class MixerAudioDevice : public AudioDevice {
 public:
  static constexpr size_t kLargeClipBytes = 8u << 20;
  static constexpr int kMaxChannels = 256;

  // Opens SDL's audio subsystem and the mixer (44.1 kHz stereo).
  MixerAudioDevice();
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  // False when running silent.
  bool IsOpen() const { return open_; }
  // The mixer channel a voice plays on; -1 when none (silent, unknown voice, all taken).
  int ChannelOf(int voice) const;
  // Whether SDL_mixer is actually playing that voice's channel right now.
  bool ChannelPlaying(int voice) const;
  // Loaded decoded clips, for tests of the large-clip policy.
  int DecodedClipCount() const;

 protected:
  bool OpenClip(ClipId id, const std::string& absPath, float& length) override;
  void OnStart(int id, const Voice& v) override;
  void OnGain(int id, const Voice& v, float gain) override;
  void OnPause(int id, const Voice& v) override;
  void OnResume(int id, const Voice& v) override;
  void OnEnd(int id, const Voice& v, bool stopped) override;
  void OnWrapped(int id, const Voice& v) override;

 private:
  struct ClipData {
    std::string path;
    Mix_Chunk* chunk = nullptr;
    bool large = false;
    bool failed = false;  // decoding failed once; warned, stays silent
    int users = 0;
  };
  struct Channel {
    int voice = 0;  // 0 = free
    bool looping = false;
  };

  ClipData* Data(ClipId id);
  Mix_Chunk* Acquire(ClipData& d);
  void Release(ClipData& d);
  int FreeChannel();

  bool open_ = false;
  // Stops the audio subsystem when it started but the mixer did not open: the stop waits
  // for the driver's device-watch thread (up to about 100 ms), off the main thread while
  // the window opens; joined before the device goes.
  std::thread subsystemStop_;
  std::vector<ClipData> clipData_;  // index = ClipId - 1
  std::vector<Channel> channels_;  // the voice on each mixer channel
};

}  // namespace ze
