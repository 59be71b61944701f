#include "engine/audio/RecordingAudioDevice.h"

#include "engine/audio/AudioFileInfo.h"

namespace ze {

bool RecordingAudioDevice::OpenClip(ClipId, const std::string& absPath, float& length) {
  const auto seconds = AudioFileInfo::ReadLength(absPath);
  if (!seconds) return false;
  length = float(*seconds);
  return true;
}

void RecordingAudioDevice::OnStart(int id, const Voice& v) {
  if (played_.size() >= kMaxRecords) played_.erase(played_.begin(), played_.begin() + kMaxRecords / 2);
  played_.push_back({ClipInfo(v.clip).path, v.volume, EffectiveGain(id), Now(), v.group, v.loop,
                     v.oneShot, id});
}

int RecordingAudioDevice::CountPlayed(std::string_view suffix) const {
  int n = 0;
  for (const auto& r : played_) {
    const std::string_view p = r.clip;
    if (suffix.empty() || p.size() < suffix.size() ||
        p.substr(p.size() - suffix.size()) != suffix)
      continue;
    if (p.size() == suffix.size() || suffix.front() == '/' || p[p.size() - suffix.size() - 1] == '/')
      ++n;
  }
  return n;
}

}  // namespace ze
