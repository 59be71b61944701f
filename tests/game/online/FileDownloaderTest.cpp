// The queued downloader against the loopback server: order, progress, the content check
// that keeps error pages out, and addresses refused before they reach the queue.
#include "game/online/FileDownloader.h"

#include <map>
#include <vector>

#include "tests/game/online/OnlineFixture.h"

namespace ze::test {
namespace {

namespace fs = std::filesystem;

// A copy of the few status fields the assertions compare, taken inside the handlers so that a test
// can go through them after the downloader has moved on.
struct Event {
  std::string url;
  DownloadState state;
  std::string error;
};

class FileDownloaderTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    dir = fs::path(h->dataDir()) / "files";
    fs::create_directories(dir);
    // The handlers are registered on the class and not on one downloader, so they are in place
    // before a test creates its own. Completions and progress go to separate lists, because the
    // tests judge the two by different rules.
    completedId = FileDownloader::AddCompletedHandler([this](DownloadStatus s) { done.push_back({s.url, s.state, s.error}); });
    progressId = FileDownloader::AddProgressHandler([this](DownloadStatus s) {
      progress.push_back({s.url, s.state, {}});
      EXPECT_EQ(s.state, DownloadState::PROGRESS);
      EXPECT_GE(s.bytesReceived, 0);
    });
  }
  void TearDown() override {
    // Both lambdas capture this fixture, so they have to be unsubscribed before it goes away; a
    // later download would otherwise write into a destroyed object.
    FileDownloader::RemoveCompletedHandler(completedId);
    FileDownloader::RemoveProgressHandler(progressId);
    OnlineTest::TearDown();
  }
  std::string Target(const std::string& name) const { return (dir / name).string(); }

  fs::path dir;
  std::vector<Event> done, progress;
  FileDownloader::HandlerId completedId = 0, progressId = 0;
};

TEST_F(FileDownloaderTest, ThreeQueuedFilesRunOneAfterAnotherInOrder) {
  // The slow file is queued first on purpose: if downloads ran side by side, the two quick ones
  // would overtake it and the order checks below would fail.
  server.Route("/a.ogg", Reply(200, OggBody("A", 40000), std::string::npos, 4000, 5));
  server.Route("/b.ogg", Reply(200, OggBody("B")));
  server.Route("/c.mp3", Reply(200, Mp3Body()));
  FileDownloader d;
  d.Enqueue(server.Url("/a.ogg"), Target("a.ogg"));
  d.Enqueue(server.Url("/b.ogg"), Target("b.ogg"));
  d.Enqueue(server.Url("/c.mp3"), Target("c.mp3"));
  // The count includes the file at the head of the queue, whose address status() already gives.
  EXPECT_EQ(d.QueuedCount(), 3u);
  // Blanks and tabs around an address are ignored in the lookup, but the case of the path matters,
  // so "/B.ogg" is not "/b.ogg".
  EXPECT_TRUE(d.Contains("  " + server.Url("/b.ogg") + "\t"));
  EXPECT_FALSE(d.Contains(server.Url("/B.ogg")));
  EXPECT_EQ(d.status().url, server.Url("/a.ogg"));

  ASSERT_TRUE(Pump([&] { return done.size() == 3; }));
  // The pump stops as soon as the third completion is in. Running on for a moment gives a repeated
  // report the chance to show up as a fourth entry.
  h->RunSeconds(0.2f);
  ASSERT_EQ(done.size(), 3u) << "each completion reaches the subscribers once";
  const std::string order[] = {"/a.ogg", "/b.ogg", "/c.mp3"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(done[i].url, server.Url(order[i]));
    EXPECT_EQ(done[i].state, DownloadState::COMPLETED);
    EXPECT_EQ(done[i].error, "");
  }
  // Progress of one file never shows after a later file's: one download at a time.
  std::map<std::string, size_t> rank{{server.Url("/a.ogg"), 0}, {server.Url("/b.ogg"), 1}, {server.Url("/c.mp3"), 2}};
  // Holds the rank of the last event looked at. Ranks 0, 0, 1, 2 pass; 0, 1, 0 would fail at the
  // third event, because 0 is below the 1 already seen.
  size_t seen = 0;
  for (const Event& e : progress) {
    EXPECT_GE(rank[e.url], seen);
    seen = rank[e.url];
  }
  EXPECT_GE(std::count_if(progress.begin(), progress.end(), [&](const Event& e) { return e.url == server.Url("/a.ogg"); }), 2)
      << "the slow body reports as it arrives";
  EXPECT_EQ(ReadAll(dir / "a.ogg"), OggBody("A", 40000));
  EXPECT_EQ(ReadAll(dir / "c.mp3"), Mp3Body());
  EXPECT_EQ(d.QueuedCount(), 0u);
  // A ".download" file is the working copy, so one left in the folder would mean a finished
  // download was not moved to its final name.
  for (const auto& entry : fs::directory_iterator(dir)) EXPECT_TRUE(entry.path().extension() != ".download") << entry.path();
}

TEST_F(FileDownloaderTest, FailuresAreReportedAndLeaveNoFileOrKeepTheOldOne) {
  // One row is one download with its expected end. Rows with an address of their own are the ones
  // refused at once; the others are served under their file name.
  struct Case {
    const char* name;
    std::string url;  // empty: the name served by the case's response
    LocalHttpServer::Response response;
    DownloadState state;
    const char* errorPart;
    bool keepsOld;  // a file from before stays untouched
  };
  const std::string html = "<!DOCTYPE html><html><body>Sign in to the hotel Wi-Fi</body></html>";
  const std::vector<Case> cases = {
      {"missing.ogg", "", Reply(404, "gone"), DownloadState::FAILED, "HTTP 404", true},
      {"truncated.ogg", "", Reply(200, OggBody("T", 5000), 1200), DownloadState::FAILED, "", true},
      {"portal.ogg", "", Reply(200, html), DownloadState::FAILED, "unexpected content", true},
      {"portal.mp3", "", Reply(200, html), DownloadState::FAILED, "unexpected content", false},
      {"empty.ogg", "", Reply(200, ""), DownloadState::FAILED, "unexpected content", false},
      {"ftp.ogg", "ftp://127.0.0.1/x.ogg", {}, DownloadState::FAILED, "invalid URL", true},
      {"plain.ogg", "http://example.org/x.ogg", {}, DownloadState::FAILED, "invalid URL", false},
      {"nonsense.ogg", "not an address", {}, DownloadState::FAILED, "invalid URL", false},
      {"sync.mp3", "", Reply(200, Mp3Body(false)), DownloadState::COMPLETED, "", false},
      {"slow.ogg", "", Reply(200, OggBody("S", 6000), std::string::npos, 1000, 20), DownloadState::COMPLETED, "", true},
  };
  FileDownloader d;
  std::map<std::string, const Case*> byUrl;
  for (const Case& c : cases) {
    const std::string url = c.url.empty() ? server.Url(std::string("/") + c.name) : c.url;
    if (c.url.empty()) server.Route(std::string("/") + c.name, c.response);
    if (c.keepsOld) std::ofstream(dir / c.name, std::ios::binary) << "old";
    // The pointer stays valid because the vector is const and never grows. The key is the address
    // as queued, which is also what the status reports, even for a refused one.
    byUrl[url] = &c;
    // Nothing is pumped inside this loop, so the accepted files pile up and the count can be
    // compared before and after a single call.
    const size_t before = d.QueuedCount();
    d.Enqueue(url, Target(c.name));
    if (!c.url.empty()) {
      EXPECT_EQ(d.QueuedCount(), before) << c.name << ": a refused address never joins the queue";
    }
  }
  ASSERT_TRUE(Pump([&] { return done.size() == cases.size(); }, 20));
  // Completions do not come in the order of the cases, since the refused addresses jump ahead of
  // the queued files. Each one is therefore matched to its case by address.
  for (const Event& e : done) {
    const Case& c = *byUrl.at(e.url);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(e.state, c.state);
    // An empty errorPart is found at position 0 of any string, so the truncated and the successful
    // cases accept whatever text comes.
    EXPECT_NE(e.error.find(c.errorPart), std::string::npos) << e.error;
    if (c.state == DownloadState::COMPLETED) {
      // For "slow.ogg" this also shows replacement: the file held "old" before, and success must
      // leave the new body in its place.
      EXPECT_EQ(ReadAll(dir / c.name), c.response.body);
    } else if (c.keepsOld) {
      EXPECT_EQ(ReadAll(dir / c.name), "old");
    } else {
      EXPECT_FALSE(fs::exists(dir / c.name));
    }
    EXPECT_FALSE(fs::exists(dir / (std::string(c.name) + ".download")));
    EXPECT_FALSE(fs::exists(dir / (std::string(c.name) + ".download.part")));
  }
  // The refused addresses are reported at once, before anything queued completes.
  EXPECT_EQ(done[0].error, "invalid URL");
}

TEST_F(FileDownloaderTest, OnlyHttpsOrLoopbackHttpIsAccepted) {
  struct Case {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://cdn.example.org/music/GameMenu.ogg", true},
      {"HTTPS://cdn.example.org/a%20b.ogg", true},
      {"http://127.0.0.1:8080/a.ogg", true},
      {"http://localhost/a.ogg", true},
      {"http://[::1]:9/a.ogg", true},
      {"http://cdn.example.org/a.ogg", false},
      {"http://127.0.0.1.example.org/a.ogg", false},
      {"http://user@evil.example/@127.0.0.1/a.ogg", false},
      {"file:///etc/passwd", false},
      {"https:///a.ogg", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(FileDownloader::IsAllowedUrl(c.url), c.allowed) << c.url;
}

}  // namespace
}  // namespace ze::test
