/*
 * Plays a clip once on the audio device with its volume clamped to 0..1, and stays silent when the
 * clip, its file or its loaded id is missing.
 */
#include "game/ui/SoundController.h"

#include "engine/audio/AudioDevice.h"
#include "engine/res/Resources.h"

namespace ze {

void SoundController::Play(const AudioClip& clip, Vector3, float volume, float) {
  if (!clip) return;
  std::string file = Resources::ClipFile(clip.path);
  if (file.empty()) return;
  AudioDevice& d = AudioDevice::Get();
  if (ClipId id = d.LoadClip(file)) d.PlayOneShot(id, Clamp01(volume));
}

}  // namespace ze
