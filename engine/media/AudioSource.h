#pragma once
// A sound player on an object: one clip, volume, loop; one-shots on top. The clip is
// looked up under audio/ by resource path, or taken as it is when its path is absolute
// (music downloaded to the data folder); a missing clip plays nothing, silently.
#include <cstdint>
#include <string>

#include "engine/object/Component.h"
#include "engine/res/Assets.h"

namespace ze {

class AudioSource : public Component {
 public:
  // A source added as the game runs (a sound player's own) has room for a typical clip
  // path, so giving it clip after clip makes no new text; built content gets the same
  // room as it is built.
  AudioSource() { clip.path.reserve(64); }
  AudioClip clip;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;
  std::string mixerGroup;  // mixer parameter (dB) applied to this source, e.g. "Music"

  float volume() const { return volume_; }
  void set_volume(float v);

  void Play();
  // Plays c as Play plays the source's clip, without keeping a copy of it in `clip`
  // (a source that is given a different clip each time).
  void Play(const AudioClip& c);
  void Pause();
  void UnPause();
  void Stop();
  bool isPlaying() const;
  void PlayOneShot(const AudioClip& c, float volumeScale = 1);
  // Resolves and opens a clip ahead (at a level's start), so its first play looks
  // nothing up.
  static void Preload(const AudioClip& c);

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float volume_ = 1;
  int voice_ = 0;
  bool paused_ = false;
  // The clip this source last resolved, kept by its path, so a source that plays the
  // same few sounds (a customer's eat and drink) looks nothing up to play one again.
  struct LastClip {
    char path[48];
    uint8_t len = 0;
    int id = 0;
    uint64_t generation = 0;
  } last_;
  int Resolve(const AudioClip& c);
};

}  // namespace ze
