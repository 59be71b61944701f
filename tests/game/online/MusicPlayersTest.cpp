// The gameplay music player takes a band's downloaded track once its part is saved and
// the file is sound, else the packaged clip; a file that arrives mid-scene waits for
// the next scene.
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/media/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameSetting.h"
#include "game/online/DownloadManager.h"
#include "game/ui/BackgroudMusic.h"
#include "tests/game/online/OnlineFixture.h"

namespace ze::test {
namespace {

namespace fs = std::filesystem;

class MusicPlayersTest : public OnlineTest {
 protected:
  void TearDown() override {
    // The level is a global setting and would otherwise carry over into the next test.
    GameSetting::Num_Levels = 0;
    OnlineTest::TearDown();
  }
  // Writes straight to the place where the download manager looks, creating the folder first. No
  // download runs, so the saved part stays whatever the test stored.
  static void Put(const std::string& name, const std::string& body) {
    fs::create_directories(fs::path(DownloadManager::FilePath(name)).parent_path());
    std::ofstream(DownloadManager::FilePath(name), std::ios::binary) << body;
  }
  AudioSource* StartPlayer() {
    GameObject* g = GameObject::Create("Music");
    AudioSource* source = g->AddComponent<AudioSource>();
    // The source is assigned before the first frame, because the player chooses and starts its
    // track during that step.
    g->AddComponent<BackgroudMusic>()->audioSouce = source;
    h->Step();
    return source;
  }
};

TEST_F(MusicPlayersTest, TheDownloadedTrackPlaysOnlyOnceItsPartIsSavedAndSound) {
  // Three conditions must hold together: the part is saved, the file is there, and its content is
  // audio. Seafood shows the first: with part 4 saved the file is used, with part 3 the packaged
  // clip plays although the file is sound.
  struct Case {
    const char* name;
    int level, savedPart;
    const char* file;
    std::string body;
    bool downloaded;  // else the packaged clip
    const char* packaged;
  };
  const Case cases[] = {
      {"burger, saved", 1, 1, "GamePlay1.ogg", OggBody(), true, ""},
      {"burger, part not saved", 1, 0, "GamePlay1.ogg", OggBody(), false, "Download/GamePlay1"},
      {"burger, file missing", 1, 1, nullptr, "", false, "Download/GamePlay1"},
      {"burger, an error page", 1, 1, "GamePlay1.ogg", "<html>502</html>", false, "Download/GamePlay1"},
      {"sushi mp3", 120, 3, "GamePlay4.mp3", Mp3Body(), true, ""},
      {"seafood mp3 by frame sync", 170, 4, "GamePlaySeafood.mp3", Mp3Body(false), true, ""},
      {"seafood, its part not yet saved", 170, 3, "GamePlaySeafood.mp3", Mp3Body(), false, "Download/GamePlaySeafood"},
      {"subway", 300, 6, "SubwayMusic.mp3", Mp3Body(), true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh start for each case; a GamePlay1.ogg left by an earlier row would spoil the one
    // where the file is missing.
    Boot();
    PlayerPrefs::SetInt("DOWNLOAD_PART", c.savedPart);
    if (c.file) Put(c.file, c.body);
    // The row without a file expects the packaged clip, so its null name is never turned into a
    // path.
    const std::string expected = c.downloaded ? DownloadManager::FilePath(c.file) : c.packaged;
    // The rule is asked directly first and then through a running player, which must come to the
    // same answer.
    EXPECT_EQ(BackgroudMusic::TrackFor(c.level), expected);
    GameSetting::Num_Levels = c.level;
    EXPECT_EQ(StartPlayer()->clip.path, expected);
  }
}

TEST_F(MusicPlayersTest, ATrackThatArrivesMidSceneWaitsForTheNextScene) {
  GameSetting::Num_Levels = 3;
  AudioSource* playing = StartPlayer();
  EXPECT_EQ(playing->clip.path, "Download/GamePlay1");
  // File and saved part both become valid while the player is running, so a new choice at this
  // point would pick the download. The checks after two seconds show that the choice is made only
  // once.
  Put("GamePlay1.ogg", OggBody("new", 600, 20));
  PlayerPrefs::SetInt("DOWNLOAD_PART", 1);
  h->RunSeconds(2);
  EXPECT_EQ(playing->clip.path, "Download/GamePlay1");
  EXPECT_TRUE(playing->isPlaying());

  GameObject::Destroy(playing->gameObject());
  // A new player stands for the one the next scene would create. It decides afresh and now finds
  // the track.
  AudioSource* next = StartPlayer();
  EXPECT_EQ(next->clip.path, DownloadManager::FilePath("GamePlay1.ogg"));
  EXPECT_TRUE(next->isPlaying()) << "the recording device reads the downloaded file's length";
  EXPECT_EQ(h->audio().CountPlayed("PATH_AUDIO/GamePlay1.ogg"), 1);
}

}  // namespace
}  // namespace ze::test
