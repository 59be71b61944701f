/*
 * Logs voice starts without decoding or playing sound: a clip opens when its length can be read
 * from its file, and each start appends one record, which the count later searches by path ending.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include "engine/audio/AudioFileInfo.h"

namespace ze {

bool RecordingAudioDevice::OpenClip(ClipId, const std::string& absPath, float& length) {
  const auto seconds = AudioFileInfo::ReadLength(absPath);
  if (!seconds) return false;
  length = float(*seconds);
  return true;
}

RecordingAudioDevice::RecordingAudioDevice() { played_.reserve(kMaxRecords); }

std::string_view RecordingAudioDevice::GroupName(const std::string& group) {
  if (group.empty()) return {};
  for (const std::string& g : groups_)
    if (g == group) return g;
  return groups_.emplace_back(group);
}

void RecordingAudioDevice::OnStart(int id, const Voice& v) {
  // At 4096 records the oldest 2048 go in one erase, so the remaining ones are shifted once per
  // 2048 starts instead of on every start.
  if (played_.size() >= kMaxRecords) played_.erase(played_.begin(), played_.begin() + kMaxRecords / 2);
  const Clip* clip = FindClip(v.clip);
  played_.push_back({clip ? std::string_view(clip->path) : std::string_view(), v.volume, EffectiveGain(id), Now(),
                     GroupName(v.group), v.loop, v.oneShot, id});
}

int RecordingAudioDevice::CountPlayed(std::string_view suffix) const {
  int n = 0;
  for (const auto& r : played_) {
    const std::string_view p = r.clip;
    if (suffix.empty() || p.size() < suffix.size() ||
        p.substr(p.size() - suffix.size()) != suffix)
      continue;
    // With suffix "coin.wav", "audio/coin.wav" counts but "audio/bigcoin.wav" does not.
    if (p.size() == suffix.size() || suffix.front() == '/' || p[p.size() - suffix.size() - 1] == '/')
      ++n;
  }
  return n;
}

}  // namespace ze
