// Music parts fetched by the download manager from the loopback server: which parts a
// check asks for, when "DOWNLOAD_PART" moves, and how a failed or interrupted part is
// finished at a later check without fetching a file twice.
#include "game/online/DownloadManager.h"

#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "tests/game/online/OnlineFixture.h"

namespace ze::test {
namespace {

namespace fs = std::filesystem;
using DM = DownloadManager;

class DownloadManagerTest : public OnlineTest {
 protected:
  // Serves every music file with a body naming its version; returns the manager.
  DownloadManager& Manager(const std::string& version = "1") {
    for (const DM::MusicFile& f : DM::kFiles) Serve(f.fileName, version);
    DownloadManager& m = DM::Instance();
    for (const DM::MusicFile& f : DM::kFiles) m.urls[size_t(f.urlIndex)] = server.Url(std::string("/") + f.fileName);
    h->Step();  // the manager starts and makes its downloader
    return m;
  }
  void Serve(const std::string& name, const std::string& version) {
    server.Route("/" + name, Reply(200, Body(name, version)));
  }
  static std::string Body(const std::string& name, const std::string& version) {
    return name.ends_with(".mp3") ? Mp3Body() + version : OggBody(version);
  }
  static std::string Audio(const std::string& name) { return (fs::path(DM::FilePath(name))).string(); }
  bool Idle(DownloadManager& m) {
    return !m.IsInvoking() && m.downloader && m.downloader->QueuedCount() == 0;
  }
  void Check(DownloadManager& m) {
    m.onCheckDownloadFiles();
    ASSERT_TRUE(Pump([&] { return Idle(m); }, 20));
  }
};

TEST_F(DownloadManagerTest, ACheckFetchesThePartsDueByLevel) {
  struct Case {
    int saved, level;
    std::vector<std::string> fetched;
    int savedAfter;
  } cases[] = {
      {0, 0, {"GameMenu.ogg", "GamePlay1.ogg"}, 1},
      {1, 27, {}, 1},
      {1, 28, {"GamePlay2.ogg"}, 2},
      {1, 120, {"GamePlay2.ogg", "GamePlay4.mp3"}, 3},
      {0, 300, {"GameMenu.ogg", "GamePlay1.ogg", "GamePlay2.ogg", "GamePlay4.mp3", "GamePlaySeafood.mp3", "PizzaMusic.ogg",
                "SubwayMusic.mp3"}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("saved " + std::to_string(c.saved) + ", level " + std::to_string(c.level));
    Boot();
    PlayerPrefs::SetInt("DOWNLOAD_PART", c.saved);
    PlayerPrefs::SetInt("Levels", c.level);
    DownloadManager& m = Manager();
    // The parts below the saved one are in place already.
    for (const DM::MusicFile& f : DM::kFiles) {
      if (f.part > c.saved) continue;
      fs::create_directories(fs::path(Audio(f.fileName)).parent_path());
      std::ofstream(Audio(f.fileName), std::ios::binary) << Body(f.fileName, "0");
    }
    Check(m);
    for (const DM::MusicFile& f : DM::kFiles) {
      const bool wanted = std::find(c.fetched.begin(), c.fetched.end(), f.fileName) != c.fetched.end();
      const std::string expected = wanted ? Body(f.fileName, "1") : f.part <= c.saved ? Body(f.fileName, "0") : "";
      EXPECT_EQ(ReadAll(Audio(f.fileName)), expected) << f.fileName;
    }
    EXPECT_EQ(m.requestedPart, c.fetched.empty() ? 0 : c.savedAfter);
    EXPECT_EQ(PlayerPrefs::GetInt("DOWNLOAD_PART"), c.savedAfter);
  }
}

TEST_F(DownloadManagerTest, APartWithAFailedFileIsFinishedAtTheNextCheck) {
  DownloadManager& m = Manager("1");
  server.Route("/GamePlay1.ogg", Reply(404, "gone"));
  Check(m);
  EXPECT_TRUE(DM::FileInPlace("GameMenu.ogg"));
  EXPECT_FALSE(fs::exists(Audio("GamePlay1.ogg")));
  EXPECT_EQ(PlayerPrefs::GetInt("DOWNLOAD_PART", 0), 0) << "one file of part 1 is missing";
  EXPECT_EQ(m.status.state, DownloadState::FAILED);

  // The next check fetches only the missing file: the menu track keeps its first copy.
  Serve("GameMenu.ogg", "2");
  Serve("GamePlay1.ogg", "2");
  Check(m);
  EXPECT_EQ(ReadAll(Audio("GameMenu.ogg")), Body("GameMenu.ogg", "1"));
  EXPECT_EQ(ReadAll(Audio("GamePlay1.ogg")), Body("GamePlay1.ogg", "2"));
  EXPECT_EQ(PlayerPrefs::GetInt("DOWNLOAD_PART", 0), 1);
}

TEST_F(DownloadManagerTest, AKillBetweenTwoFilesLeavesThePartUnsavedAndNoHalfFile) {
  DownloadManager& m = Manager("1");
  server.Route("/GamePlay1.ogg", Reply(200, OggBody("1", 200000), std::string::npos, 2000, 50));
  m.onCheckDownloadFiles();
  ASSERT_TRUE(Pump([&] { return DM::FileInPlace("GameMenu.ogg") && m.status.bytesReceived > 0 &&
                                m.status.url.ends_with("GamePlay1.ogg"); }));
  h->RunSeconds(0.3f);
  EXPECT_EQ(PlayerPrefs::GetInt("DOWNLOAD_PART", 0), 0);

  // The process ends mid-file; the next run starts over on the same folder.
  GameObject::Destroy(m.gameObject());
  h->Step();
  ASSERT_TRUE(Pump([] { return WebRequest::ActiveCount() == 0; }));
  h->Step();
  for (const auto& e : fs::directory_iterator(fs::path(Audio("x")).parent_path()))
    EXPECT_TRUE(e.path().filename() == "GameMenu.ogg") << e.path();

  Serve("GameMenu.ogg", "2");
  Serve("GamePlay1.ogg", "2");
  DownloadManager& again = Manager("2");
  Check(again);
  EXPECT_EQ(ReadAll(Audio("GameMenu.ogg")), Body("GameMenu.ogg", "1")) << "a file in place is not fetched twice";
  EXPECT_EQ(ReadAll(Audio("GamePlay1.ogg")), Body("GamePlay1.ogg", "2"));
  EXPECT_EQ(PlayerPrefs::GetInt("DOWNLOAD_PART", 0), 1);
}

TEST_F(DownloadManagerTest, OfflineOrUnconfiguredNothingIsFetched) {
  DownloadManager& m = Manager();
  Reachability::SetForcedOffline(true);
  Check(m);
  EXPECT_EQ(m.requestedPart, 0);
  EXPECT_FALSE(fs::exists(Audio("GameMenu.ogg")));

  Reachability::SetForcedOffline(false);
  for (std::string& u : m.urls) u.clear();
  Check(m);
  EXPECT_FALSE(fs::exists(Audio("GameMenu.ogg")));
  EXPECT_EQ(PlayerPrefs::GetInt("DOWNLOAD_PART", 0), 0);
}

TEST_F(DownloadManagerTest, InstanceFindsOrMakesOnePersistentManager) {
  DownloadManager& made = DM::Instance();
  EXPECT_EQ(made.gameObject()->name(), "DownloadManager");
  EXPECT_EQ(&DM::Instance(), &made);
  // Scene 0 brings its own manager: it gives way to the live one, which survives the load.
  SceneManager::LoadImmediately("Loading");
  h->Step();
  const auto all = GameObject::FindObjectsOfType<DownloadManager>(true);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0], &made);
  EXPECT_EQ(&DM::Instance(), &made);
}

}  // namespace
}  // namespace ze::test
