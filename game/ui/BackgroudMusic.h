#pragma once
// Music player of the gameplay scenes: picks the restaurant's track (downloaded or
// packaged) when the scene starts, applies the saved music switch ("enableSound") and the music volume, and
// is paused and resumed by the level's popups. While the switch is off nothing
// resumes it except the switch itself.
#include <string>
#include <vector>

#include "engine/object/Component.h"

namespace ze {

class AudioSource;

class BackgroudMusic : public Component {
 public:
  Ref<AudioSource> audioSouce;
  // Effect sources of the level that follow the sound slider.
  std::vector<Ref<AudioSource>> audios;

  static inline bool isEnableSound = true;
  static inline Ref<BackgroudMusic> Intance;

  static constexpr const char* kSwitchKey = "enableSound";
  static constexpr const char* kFallbackTrack = "music/GameMenu";
  // Track of a level's band: the downloaded file's full path once its part is saved and
  // the file is in place, else the packaged clip's resource path.
  static std::string TrackFor(int level);

  void PlayMusic();
  void PauseMusic();
  void ClickSound();
  void LoadGamePlayMusic();

  void Start() override;

 private:
  void Resume();
};

}  // namespace ze
