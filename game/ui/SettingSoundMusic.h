#pragma once
// The two volume sliders of the settings screen (one instance under each) and the
// three volume values every sound and music player reads.
//
// One mapping turns the stored levels ("SoundSetting", "MusicSetting", 0..1, both
// defaulting to kDefaultLevel) into those values, used alike at start-up, by the
// sliders and by every source, so nothing jumps when the screen opens:
//   volumSound = sound x indexVolumSound, volumSoundMax = sound, volumMusic = music.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class Image;
class Slider;

class SettingSoundMusic : public Component {
 public:
  Ref<Slider> sliderSound, sliderMusic;
  Ref<Image> fillSlierSound, fillSlierMusic;
  // Entry 0 shows while the level is above 0, entry 1 (muted) at 0.
  std::vector<Ref<GameObject>> _icon;
  std::vector<Ref<GameObject>> _press;

  static constexpr float indexVolumSound = 0.8f;
  static constexpr float kDefaultLevel = 1.0f;
  // One step of the - and + buttons.
  static constexpr float kStep = 0.1f;

  static inline float volumSound = kDefaultLevel * indexVolumSound;
  static inline float volumSoundMax = kDefaultLevel;
  static inline float volumMusic = kDefaultLevel;

  // Stored levels (default kDefaultLevel when missing).
  static float StoredSoundLevel();
  static float StoredMusicLevel();
  // The mapping; sets the statics from a level without storing it.
  static void ApplySoundLevel(float level);
  static void ApplyMusicLevel(float level);
  // Both statics from the stored levels (start-up).
  static void LoadStoredVolumes();

  // Slider handlers (also bound to the sliders' value changes).
  void SliderSound();
  void SliderMusic();
  // 0 = one step down, 1 = one step up, anything else changes nothing.
  void PressBtnSound(int direction);
  void PressBtnMusic(int direction);
  // 1 = off, 0 = on.
  void On_Off_Sound(int mode);
  void On_Off_Music(int mode);

  bool IsSoundSlider() const;

  void Start() override;
  void OnDestroy() override;

 private:
  void Refresh();
  static float Step(float value, int direction);
  int listener_ = 0;
};

}  // namespace ze
