/*
 * Carries a volume level between a slider, its fill picture and icons, the stored settings and the
 * static volumes. A drag reaches SliderSound or SliderMusic through the listener, while the
 * buttons set the slider silently and call the same handler themselves, so it runs once per press.
 * The handler updates the static value, pushes it to sources that may already be playing, stores
 * it and ends in Refresh. Refresh draws from the stored level and sets the slider without
 * notifying, so it cannot start the handler again.
 */
#include "game/ui/SettingSoundMusic.h"

#include <cmath>

#include "engine/media/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/GameData.h"
#include "game/core/PrefsReader.h"
#include "game/flow/MapController.h"
#include "game/ui/BackgroudMusic.h"
#include "game/ui/SoundManager.h"

namespace ze {

// A stored value outside 0..1 is clamped, so 1.5 reads as 1.
float SettingSoundMusic::StoredSoundLevel() {
  return Clamp01(PrefsReader::GetFloat(GameData::soundSettingKey, kDefaultLevel));
}

float SettingSoundMusic::StoredMusicLevel() {
  return Clamp01(PrefsReader::GetFloat(GameData::musicSettingKey, kDefaultLevel));
}

void SettingSoundMusic::ApplySoundLevel(float level) {
  // A level of 0.5 gives volumSoundMax 0.5 and volumSound 0.4.
  volumSoundMax = Clamp01(level);
  volumSound = volumSoundMax * indexVolumSound;
}

void SettingSoundMusic::ApplyMusicLevel(float level) { volumMusic = Clamp01(level); }

void SettingSoundMusic::LoadStoredVolumes() {
  ApplySoundLevel(StoredSoundLevel());
  ApplyMusicLevel(StoredMusicLevel());
}

// The parent's name decides which half of the fields this instance works with; any other name, or
// no parent, means music.
bool SettingSoundMusic::IsSoundSlider() const {
  GameObject* parent = gameObject()->parentObject();
  return parent && parent->name() == "SliderSound";
}

void SettingSoundMusic::Start() {
  Refresh();
  Slider* s = IsSoundSlider() ? sliderSound.get() : sliderMusic.get();
  if (s) {
    Ref<SettingSoundMusic> self(this);
    // The kind is fixed when the listener is added; the reference is tested on each call, so a
    // call after this component is gone does nothing.
    bool sound = IsSoundSlider();
    listener_ = s->onValueChanged.AddListener([self, sound](float) {
      if (SettingSoundMusic* me = self.get()) sound ? me->SliderSound() : me->SliderMusic();
    });
  }
}

void SettingSoundMusic::OnDestroy() {
  Slider* s = IsSoundSlider() ? sliderSound.get() : sliderMusic.get();
  // Zero means that Start added no listener.
  if (s && listener_) s->onValueChanged.RemoveListener(listener_);
}

void SettingSoundMusic::Refresh() {
  if (!PlayerPrefs::HasKey(GameData::soundSettingKey)) PlayerPrefs::SetFloat(GameData::soundSettingKey, kDefaultLevel);
  bool sound = IsSoundSlider();
  Slider* slider = sound ? sliderSound.get() : sliderMusic.get();
  Image* fill = sound ? fillSlierSound.get() : fillSlierMusic.get();
  float level = sound ? StoredSoundLevel() : StoredMusicLevel();
  if (slider) slider->SetValueWithoutNotify(level);
  if (fill) fill->fillAmount = level;
  // Only a level of exactly 0 counts as muted; 0.001 still shows the first icon.
  bool muted = fill ? fill->fillAmount == 0 : level == 0;
  if (_icon.size() > 0 && _icon[0]) _icon[0]->SetActive(!muted);
  if (_icon.size() > 1 && _icon[1]) _icon[1]->SetActive(muted);
}

void SettingSoundMusic::SliderSound() {
  Slider* slider = sliderSound.get();
  if (!slider) return;
  float v = slider->value();
  if (Image* fill = fillSlierSound.get()) fill->fillAmount = v;
  ApplySoundLevel(v);
  // Sources that are already running keep their own volume, so the new one has to be set on each
  // of them.
  if (BackgroudMusic* bg = BackgroudMusic::Intance.get())
    for (auto& a : bg->audios)
      if (a) a->set_volume(volumSound);
  // Must come before Refresh, which reads the stored level back and would otherwise return the
  // slider to the old one.
  PlayerPrefs::SetFloat(GameData::soundSettingKey, v);
  Refresh();
}

void SettingSoundMusic::SliderMusic() {
  Slider* slider = sliderMusic.get();
  if (!slider) return;
  float v = slider->value();
  if (Image* fill = fillSlierMusic.get()) fill->fillAmount = v;
  ApplyMusicLevel(v);
  if (MapController* map = MapController::instance.get())
    if (map->audioMap) map->audioMap->set_volume(volumMusic);
  if (BackgroudMusic* bg = BackgroudMusic::Intance.get())
    if (bg->audioSouce) bg->audioSouce->set_volume(volumMusic);
  PlayerPrefs::SetFloat(GameData::musicSettingKey, v);
  Refresh();
}

// Steps land on whole tenths, so ten presses from full reach exactly 0.
float SettingSoundMusic::Step(float value, int direction) {
  // A slider dragged to 0.25 steps down to 0.15. Near the ends the clamp takes over: 0.05 down
  // gives 0 and 0.95 up gives 1. Rounding to thousandths keeps float error from building up over
  // repeated presses.
  if (direction == 0 && value > 0) value -= kStep;
  else if (direction == 1 && value < 1) value += kStep;
  return Clamp01(std::round(value * 1000.f) / 1000.f);
}

void SettingSoundMusic::PressBtnSound(int direction) {
  SoundManager::instance()->SoundButtonClick();
  if (Slider* s = sliderSound.get()) s->SetValueWithoutNotify(Step(s->value(), direction));
  SliderSound();
}

void SettingSoundMusic::PressBtnMusic(int direction) {
  SoundManager::instance()->SoundButtonClick();
  if (Slider* s = sliderMusic.get()) s->SetValueWithoutNotify(Step(s->value(), direction));
  SliderMusic();
}

void SettingSoundMusic::On_Off_Music(int mode) {
  SoundManager::instance()->SoundButtonClick();
  if (Slider* s = sliderMusic.get()) {
    // Switching on goes to full, not to the level before muting; a level already above 0 is kept.
    if (mode == 1 && s->value() > 0) s->SetValueWithoutNotify(0);
    else if (mode == 0 && s->value() == 0) s->SetValueWithoutNotify(1);
  }
  SliderMusic();
}

void SettingSoundMusic::On_Off_Sound(int mode) {
  if (Slider* s = sliderSound.get()) {
    if (mode == 1) {
      // The click comes before the level drops to 0, since it takes its volume when it starts.
      if (s->value() > 0) SoundManager::instance()->SoundButtonClick();
      s->SetValueWithoutNotify(0);
    } else if (mode == 0) {
      if (s->value() == 0) s->SetValueWithoutNotify(1);
      // The click follows the new level, so switching on is heard.
      SliderSound();
      SoundManager::instance()->SoundButtonClick();
      return;
    }
  }
  SliderSound();
}

}  // namespace ze
