// Effects on the one sound manager, per-object sources, the gameplay music and its
// switch, and that every clip the game names exists.
#include <gtest/gtest.h>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/media/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "game/core/GameSetting.h"
#include "game/ui/BackgroudMusic.h"
#include "game/ui/SettingSoundMusic.h"
#include "game/ui/SoundManager.h"
#include "support/Harness.h"

namespace ze {
namespace {

// Plays sounds through the game's own classes and reads back from a recording audio device which
// clip was heard, how loud and whether it loops. Effects go through the single SoundManager,
// object sounds through its static calls on a given object, and the music through BackgroudMusic.
// SetUp reloads the static volumes and turns the static music switch on, since both outlive a
// test. Tests act first and then look at the newest record through Last().
class Sound : public ::testing::Test {
 protected:
  void SetUp() override {
    SettingSoundMusic::LoadStoredVolumes();
    BackgroudMusic::isEnableSound = true;
  }
  // Null when nothing has played yet. It points into the device's own list, so the tests fetch it
  // again after each sound instead of keeping it.
  const AudioPlayRecord* Last() { return h.audio().Played().empty() ? nullptr : &h.audio().Played().back(); }
  Harness h;
};

TEST_F(Sound, EveryClipTheGameNamesExists) {
  SoundManager* m = SoundManager::instance();
  for (const AudioClip* c :
       {&m->sound_tap_food, &m->sound_tapDrink, &m->sound_button_click, &m->sound_button_closed, &m->sound_cash,
        &m->sound_doneDrink, &m->sound_RecycleBin, &m->sound_meat, &m->sound_cheese, &m->sound_salad, &m->sound_tomato,
        &m->sound_materialOther, &m->sound_iap, &m->sound_buyTime, &m->sound_clickCoin, &m->sound_dish,
        &m->sound_circleTutorial, &m->sound_button_play, &m->soundCollectGem, &m->sound_tapbreak,
        &m->sound_tapKetchup, &m->sound_Open_BoxIAP, &m->sound_Completed_IAP, &m->sound_tap_boost})
    EXPECT_NE(Resources::ClipFile(c->path), "") << c->path << " (is zestrel_sfx_clips built?)";
  // The paths keep the spelling the game uses, with both "Music/" and "music/", and each must
  // resolve exactly as written. An empty result means that no file was found.
  for (const char* path : {"Music/hotdog_burn", "music/meat_burn", "Sound/playError", "Music/goal_screen_1",
                           "Music/goal_screen_2", "Music/upgrade_sound_growing", "music/GameMenu", "Audio/GameMenu",
                           "Download/GameMenu", "Download/GamePlay1", "Download/GamePlay2", "Download/GamePlay4",
                           "Download/GamePlaySeafood", "Download/PizzaMusic", "Download/SubwayMusic"})
    EXPECT_NE(Resources::ClipFile(path), "") << path;
}

TEST_F(Sound, EachEffectReplacesTheLastAtTheEffectsVolume) {
  PlayerPrefs::SetFloat("SoundSetting", 0.5f);
  SoundManager* m = SoundManager::instance();
  h.Step();  // Start reads the stored level
  // Both effects start in the same frame, the hardest case for one replacing the other.
  m->SoundButtonClick();
  m->Sound_cash();
  h.Step();
  ASSERT_NE(Last(), nullptr);
  EXPECT_NE(Last()->clip.find("Sound/cash"), std::string::npos);
  // The stored 0.5 times the effects factor of 0.8.
  EXPECT_FLOAT_EQ(Last()->volume, 0.4f);
  EXPECT_FALSE(m->audio->loop);
  // Only the second is still heard.
  EXPECT_EQ(AudioDevice::Get().LiveVoiceCount(), 1);
}

// A source keeps the clip it last played; another clip, or its own clip's path changed
// in place, plays what it names.
TEST_F(Sound, ASourcePlaysWhatItsClipNamesEachTime) {
  GameObject* g = GameObject::Create("speaker");
  AudioSource* src = g->AddComponent<AudioSource>();
  // Clip objects separate from the source's own, for the calls below that are handed a clip.
  const AudioClip cash{"Sound/cash"}, click{"Sound/button_click"};
  struct Step {
    const char* path;  // played through the source's own clip, changed in place
    const char* heard;
  };
  // Covers a first play, a repeat of the same path, a change to another path and a change back.
  for (const Step& s : {Step{"Sound/cash", "Sound/cash"}, Step{"Sound/cash", "Sound/cash"},
                        Step{"Sound/button_click", "Sound/button_click"}, Step{"Sound/cash", "Sound/cash"}}) {
    // The clip object stays the same and only its text changes, so a source that recognised its
    // clip by the object alone would go on playing the old sound.
    src->clip.path.assign(s.path);
    src->Play();
    ASSERT_NE(Last(), nullptr);
    EXPECT_NE(Last()->clip.find(s.heard), std::string::npos) << s.path;
  }
  src->Play(click);
  EXPECT_NE(Last()->clip.find("Sound/button_click"), std::string::npos);
  src->PlayOneShot(cash);
  EXPECT_NE(Last()->clip.find("Sound/cash"), std::string::npos);
}

TEST_F(Sound, LoudEffectsAreCappedAtFull) {
  SoundManager* m = SoundManager::instance();
  struct Case {
    float level, heard;
  };
  // Level 0.125 gives an effects volume of 0.1 and is heard at 0.65, so this effect is boosted 6.5
  // times. Level 0.5 gives 0.4, which would be 2.6 and is cut to 1.
  for (Case c : {Case{0.125f, 0.65f}, Case{0.5f, 1.f}, Case{1.f, 1.f}}) {
    SettingSoundMusic::ApplySoundLevel(c.level);  // effects at 0.8 x level
    m->Sound_TapBreak();
    EXPECT_NEAR(Last()->volume, c.heard, 1e-5f) << c.level;
  }
}

TEST_F(Sound, ASecondManagerRemovesItself) {
  // Asked for first, so that the manager added below is the second one.
  SoundManager* first = SoundManager::instance();
  GameObject* other = GameObject::Create("Another");
  other->AddComponent<AudioSource>();
  other->AddComponent<SoundManager>();
  // A Ref turns false once its object is destroyed, so the check below never touches a dead
  // pointer.
  Ref<GameObject> second(other);
  h.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(SoundManager::instance(), first);
}

TEST_F(Sound, ObjectSoundsReuseOneSourceAndTheLoopLoops) {
  GameObject* pan = GameObject::Create("Pan");
  // Repeated one-time sounds share a single source on the object instead of adding one per call.
  for (int i = 0; i < 3; ++i) SoundManager::PlaySound(pan, "music/meat_burn");
  EXPECT_EQ(pan->GetComponents<AudioSource>().size(), 1u);
  // The loop gets a source of its own, and the second call reuses it, which makes two sources in
  // all.
  SoundManager::PlayLoopSound(pan, "Music/hotdog_burn");
  SoundManager::PlayLoopSound(pan, "Music/hotdog_burn");
  auto sources = pan->GetComponents<AudioSource>();
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_TRUE(Last()->loop);
  // After three clip lengths a source still playing must be looping. The sources come in the order
  // they were added: the one-time source first, the loop second.
  h.RunSeconds(3);  // the clip is 1 s long
  EXPECT_TRUE(sources[1]->isPlaying());
  EXPECT_FALSE(sources[0]->isPlaying());
  SoundManager::StopLoopSound(pan);
  EXPECT_FALSE(sources[1]->isPlaying());
}

TEST_F(Sound, RecycleBinSoundsHalfASecondLater) {
  SoundManager* m = SoundManager::instance();
  m->SoundRecycleBin();
  // 0.4 s is still before the half second; the further 0.2 s makes 0.6 s and passes it.
  h.RunSeconds(0.4f);
  EXPECT_EQ(h.audio().CountPlayed("Sound/recycle_bin.wav"), 0);
  h.RunSeconds(0.2f);
  EXPECT_EQ(h.audio().CountPlayed("Sound/recycle_bin.wav"), 1);
}

TEST(MusicTrack, FollowsTheLevelBands) {
  struct Case {
    int level;
    const char* track;
  };
  // The upper end of a band belongs to it: 30 still plays the first track and 31 the second, 160
  // is the last level before the seafood track, and 281 begins the subway one.
  for (Case c : {Case{0, "Download/GamePlay1"}, Case{30, "Download/GamePlay1"}, Case{31, "Download/GamePlay2"},
                 Case{110, "Download/GamePlay2"}, Case{160, "Download/GamePlay4"}, Case{161, "Download/GamePlaySeafood"},
                 Case{280, "Download/PizzaMusic"}, Case{281, "Download/SubwayMusic"}})
    EXPECT_EQ(BackgroudMusic::TrackFor(c.level), c.track) << c.level;
}

// Adds a music object to the sound fixture, whose SetUp still runs first.
class Music : public Sound {
 protected:
  BackgroudMusic* Start() {
    GameObject* g = GameObject::Create("Music");
    source = g->AddComponent<AudioSource>();
    auto* bg = g->AddComponent<BackgroudMusic>();
    // Assigned before the step, because the component starts in that step and needs its source by
    // then.
    bg->audioSouce = source;
    h.Step();
    return bg;
  }
  AudioSource* source = nullptr;
};

TEST_F(Music, PlaysTheBandsTrackInALoopAtTheMusicVolume) {
  GameSetting::Num_Levels = 161;
  PlayerPrefs::SetFloat("MusicSetting", 0.6f);
  // SetUp read the volumes before this test stored its level, so they are read again.
  SettingSoundMusic::LoadStoredVolumes();
  Start();
  // The track was picked inside Start(), so the static level can go back to 0 before the checks
  // without changing the result.
  GameSetting::Num_Levels = 0;
  EXPECT_EQ(source->clip.path, "Download/GamePlaySeafood");
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(source->loop);
  EXPECT_FLOAT_EQ(source->volume(), 0.6f);
}

TEST_F(Music, TheSwitchOffKeepsItSilentUntilSwitchedOn) {
  // Stored before Start(), so the component comes up with the switch already off.
  PlayerPrefs::SetInt("enableSound", 0);
  BackgroudMusic* bg = Start();
  EXPECT_FALSE(source->isPlaying());
  bg->PlayMusic();  // a popup closing does not bring it back
  EXPECT_FALSE(source->isPlaying());
  // Flips the switch, starts the track at once and stores the new state as 1.
  bg->ClickSound();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(PlayerPrefs::GetInt("enableSound"), 1);
  // A pause is not the switch: after it PlayMusic brings the track back, which it would not do
  // while switched off.
  bg->PauseMusic();
  EXPECT_FALSE(source->isPlaying());
  bg->PlayMusic();
  EXPECT_TRUE(source->isPlaying());
}

}  // namespace
}  // namespace ze
