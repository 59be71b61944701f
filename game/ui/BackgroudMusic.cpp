/*
 * Chooses one looping track for the level and plays it subject to the saved music switch.
 * LoadGamePlayMusic sets up the source, clip, volume and switch state; PlayMusic, PauseMusic and
 * ClickSound then act on that same source.
 */
#include "game/ui/BackgroudMusic.h"

#include <limits>

#include "engine/media/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/res/Resources.h"
#include "game/core/GameSetting.h"
#include "game/core/PrefKeys.h"
#include "game/core/PrefsReader.h"
#include "game/online/DownloadManager.h"
#include "game/ui/SettingSoundMusic.h"

namespace ze {

namespace {

// Each band's track: the downloaded file once its music part is saved, else the clip
// packaged with the game.
struct BandTrack {
  // Inclusive, and the rows must stay in rising order because TrackFor stops at the first match.
  // Level 71 passes 30 and 70 and takes the row ending at 110; the last row's maximum catches
  // every higher level.
  int lastLevel;
  const char* downloaded;
  int part;
  const char* packaged;
};
constexpr BandTrack kBands[] = {
    {30, "GamePlay1.ogg", 1, "Download/GamePlay1"},
    {70, "GamePlay2.ogg", 2, "Download/GamePlay2"},
    {110, "GamePlay2.ogg", 2, "Download/GamePlay2"},
    {160, "GamePlay4.mp3", 3, "Download/GamePlay4"},
    {220, "GamePlaySeafood.mp3", 4, "Download/GamePlaySeafood"},
    {280, "PizzaMusic.ogg", 5, "Download/PizzaMusic"},
    {std::numeric_limits<int>::max(), "SubwayMusic.mp3", 6, "Download/SubwayMusic"},
};

}  // namespace

std::string BackgroudMusic::TrackFor(int level) {
  const BandTrack* band = &kBands[0];
  for (const BandTrack& b : kBands) {
    band = &b;
    if (level <= b.lastLevel) break;
  }
  // Both the saved part number and the file itself must be there, or the packaged clip is used.
  if (PrefsReader::GetInt(PrefKeys::DownloadPart, 0) >= band->part && DownloadManager::FileInPlace(band->downloaded))
    return DownloadManager::FilePath(band->downloaded);
  return band->packaged;
}

void BackgroudMusic::Start() { LoadGamePlayMusic(); }

void BackgroudMusic::LoadGamePlayMusic() {
  Intance = this;
  if (!audioSouce) audioSouce = GetComponent<AudioSource>();
  if (!audioSouce) audioSouce = gameObject()->AddComponent<AudioSource>();
  AudioSource* src = audioSouce.get();
  src->Pause();
  // Chosen once as the scene starts: a file that arrives later plays from the next scene.
  std::string track = TrackFor(GameSetting::Num_Levels);
  // A path starting with '/' skips the packaged clip lookup; any other track must resolve to a
  // clip file or the fallback takes its place.
  if (track.front() != '/' && Resources::ClipFile(track).empty()) track = kFallbackTrack;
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
  // If the switch was off at load, the source was never started and there is nothing to unpause,
  // so it is played here.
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
