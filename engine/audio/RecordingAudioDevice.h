#pragma once
// The silent device: keeps the shared voice bookkeeping (so "is it playing" behaves as on
// the desktop) and records every voice started, for headless runs and tests.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace ze {

// A record points at the device's own copies of the clip path and group name, so the
// log stays valid as long as the device, and recording a voice does not allocate.
struct AudioPlayRecord {
  std::string_view clip;  // the clip's path as loaded
  float volume = 0.f;     // the voice's own volume (0..1)
  float gain = 0.f;       // what it would be heard at: volume x master x group gain
  double time = 0.0;      // device time (AudioDevice::Now()) when it started
  std::string_view group; // mixer group; empty for none
  bool loop = false;
  bool oneShot = false;
  int voice = 0;
};

class RecordingAudioDevice : public AudioDevice {
 public:
  // Oldest first. Keeps the latest kMaxRecords so a long headless run stays bounded; the
  // room for them is taken up front.
  static constexpr size_t kMaxRecords = 4096;
  RecordingAudioDevice();
  const std::vector<AudioPlayRecord>& Played() const { return played_; }
  void ClearPlayed() { played_.clear(); }
  // How many recorded voices played a clip whose path ends with pathSuffix (e.g.
  // "audio/coin.wav"); the suffix must start at a folder boundary.
  int CountPlayed(std::string_view pathSuffix) const;

 protected:
  bool OpenClip(ClipId id, const std::string& absPath, float& length) override;
  void OnStart(int id, const Voice& v) override;

 private:
  std::string_view GroupName(const std::string& group);
  std::vector<AudioPlayRecord> played_;
  std::deque<std::string> groups_;  // every group a voice was recorded in, kept in place
};

}  // namespace ze
