#include "game/ui/BackgroudMusic.h"

#include "engine/media/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/res/Resources.h"
#include "game/core/GameSetting.h"
#include "game/core/PrefsReader.h"
#include "game/ui/SettingSoundMusic.h"

namespace ze {

std::string BackgroudMusic::TrackFor(int level) {
  if (level <= 30) return "Download/GamePlay1";
  if (level <= 110) return "Download/GamePlay2";
  if (level <= 160) return "Download/GamePlay1";
  if (level <= 220) return "Download/GamePlay2";
  if (level <= 280) return "Download/GamePlay1";
  return "Download/GamePlay2";
}

void BackgroudMusic::Start() { LoadGamePlayMusic(); }

void BackgroudMusic::LoadGamePlayMusic() {
  Intance = this;
  if (!audioSouce) audioSouce = GetComponent<AudioSource>();
  if (!audioSouce) audioSouce = gameObject()->AddComponent<AudioSource>();
  AudioSource* src = audioSouce.get();
  src->Pause();
  std::string track = TrackFor(GameSetting::Num_Levels);
  if (Resources::ClipFile(track).empty()) track = kFallbackTrack;
  src->clip = AudioClip{track};
  src->loop = true;
  isEnableSound = PrefsReader::GetBool(kSwitchKey, true);
  src->set_volume(SettingSoundMusic::volumMusic);
  if (isEnableSound) src->Play();
}

void BackgroudMusic::Resume() {
  AudioSource* src = audioSouce.get();
  if (!src) return;
  src->UnPause();
  if (!src->isPlaying()) src->Play();
}

void BackgroudMusic::PlayMusic() {
  if (isEnableSound) Resume();
}

void BackgroudMusic::PauseMusic() {
  if (AudioSource* src = audioSouce.get()) src->Pause();
}

void BackgroudMusic::ClickSound() {
  isEnableSound = !isEnableSound;
  PrefsReader::SetBool(kSwitchKey, isEnableSound);
  if (isEnableSound) Resume();
  else PauseMusic();
}

}  // namespace ze
