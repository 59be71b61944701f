/*
 * Runs WebRequest against a server on loopback, and its URL helpers on plain strings. The fixture
 * gives each test a running LocalHttpServer and an empty scratch directory; a test sets up routes,
 * sends a request and calls Pump, which runs the MainThreadDispatcher until the request is done.
 * Completion is delivered by the dispatcher, so sending alone is not enough to see a result. The
 * certificate test starts an openssl process as its server instead.
 */
#include "engine/net/WebRequest.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/net/LocalHttpServer.h"
#include "engine/sys/Log.h"
#include "engine/sys/MainThreadDispatcher.h"

// POSIX leaves this declaration to the program. Spawn passes it on, so the child gets the same
// environment as the tests.
extern char** environ;

namespace ze {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using test::LocalHttpServer;

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteFile(const fs::path& p, const std::string& s) {
  std::ofstream(p, std::ios::binary) << s;
}

// A body whose bytes differ by position, so a shifted or truncated copy shows.
std::string Pattern(size_t n) {
  std::string s(n, '\0');
  // Letters step by 7, and i / 251 shifts the sequence by one more every 251 bytes, so the
  // 26-letter cycle does not simply repeat. For i = 251 the sum is 1757 + 1 = 1758, which leaves
  // 16 and gives 'q' instead of 'p'.
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
  return s;
}

class WebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    MainThreadDispatcher::Clear();
    ASSERT_TRUE(server_.Start());
    // The process id and test name keep test processes that run side by side out of each other's
    // files.
    dir_ = fs::temp_directory_path() /
           ("ze_web_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Several tests check that a file does not exist, so leftovers under the same name must go
    // first.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // Requests are ended while the server and the directory still exist. Running the dispatcher
    // next drains what they posted, so that it is not left for the following test.
    WebRequest::CancelAllAndWait(5000);
    MainThreadDispatcher::RunPending();
    server_.Stop();
    fs::remove_all(dir_);
  }

  // Runs the dispatcher like the game loop does until the request is done.
  static bool Pump(WebRequest& r, int timeoutMs = 10000) {
    // The deadline turns a request that hangs into a failed assertion. The loop must run the
    // dispatcher and not just sleep, because isDone changes there.
    auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!r.isDone() && Clock::now() < end) {
      MainThreadDispatcher::RunPending();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return r.isDone();
  }

  LocalHttpServer server_;
  fs::path dir_;
};

TEST_F(WebRequestTest, MemoryGetDeliversBodyOnMainThreadOnce) {
  const std::string body = Pattern(5000);
  // The fields not given keep their defaults, so the body goes out whole and without pauses.
  server_.Route("/data.json", {200, body, {}});
  auto req = WebRequest::Get(server_.Url("/data.json"));
  int calls = 0;
  std::thread::id callbackThread;
  req->OnComplete([&](WebRequest& r) {
    ++calls;
    callbackThread = std::this_thread::get_id();
  });
  req->Send();
  req->Send();  // a second send is ignored
  ASSERT_TRUE(Pump(*req));
  // Runs the dispatcher once more after completion, so a second callback caused by the second Send
  // would be counted.
  MainThreadDispatcher::RunPending();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(callbackThread, std::this_thread::get_id());
  EXPECT_TRUE(req->ok());
  EXPECT_EQ(req->error(), "");
  EXPECT_EQ(req->responseCode(), 200);
  EXPECT_EQ(req->text(), body);
  EXPECT_EQ(req->downloadedBytes(), body.size());
  EXPECT_EQ(req->totalBytes(), static_cast<int64_t>(body.size()));
  EXPECT_FLOAT_EQ(req->progress(), 1.0f);

  // Registered late, a completion handler runs at once.
  bool late = false;
  req->OnComplete([&](WebRequest&) { late = true; });
  EXPECT_TRUE(late);
}

TEST_F(WebRequestTest, FileDownloadReportsProgressAndMatches) {
  const std::string body = Pattern(256 * 1024);
  LocalHttpServer::Response slow{200, body, {}};
  // 256 KiB in pieces of 16 KiB makes 16 sends with 15 pauses of 5 ms, about 75 ms in all. That
  // gives Pump time to deliver progress while the transfer is still running.
  slow.chunkSize = 16 * 1024;
  slow.chunkDelayMs = 5;
  server_.Route("/music/track.ogg", slow);
  // Nothing has created "sub", so the download has to make the missing directory itself.
  const fs::path target = dir_ / "sub" / "track.ogg";
  auto req = WebRequest::DownloadToFile(server_.Url("/music/track.ogg"), target.string());

  std::vector<float> fractions;
  bool sawPartFile = false;
  req->OnProgress([&](WebRequest& r) {
    EXPECT_FALSE(r.isDone());
    fractions.push_back(r.progress());
    EXPECT_LE(r.downloadedBytes(), body.size());
    // The part file can be seen only during the transfer, since it is gone once the request is
    // done. The target must not exist yet at that moment.
    if (fs::exists(target.string() + ".part") && !fs::exists(target)) sawPartFile = true;
  });
  req->Send();
  ASSERT_TRUE(Pump(*req));

  EXPECT_TRUE(req->ok()) << req->error();
  EXPECT_FLOAT_EQ(req->progress(), 1.0f);
  EXPECT_EQ(req->totalBytes(), static_cast<int64_t>(body.size()));
  ASSERT_FALSE(fractions.empty());
  // Values may repeat but must not fall, or a progress bar would jump back.
  EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
  EXPECT_LE(fractions.back(), 1.0f);
  EXPECT_TRUE(sawPartFile);
  EXPECT_EQ(ReadFile(target), body);
  EXPECT_FALSE(fs::exists(target.string() + ".part"));
}

// Failures must not leave anything under the target name, and an older copy
// of the file survives them.
TEST_F(WebRequestTest, FailedFileDownloadLeavesNothingHalfWritten) {
  const std::string body = Pattern(64 * 1024);
  LocalHttpServer::Response dropped{200, body, {}};
  // The header announces 65536 bytes and 32768 follow, so this request fails after a good status,
  // with part of the body already received.
  dropped.sendBytes = body.size() / 2;
  server_.Route("/dropped", dropped);
  server_.Route("/gone", {404, "<html>missing</html>", {}});
  server_.Route("/empty404", {404, "", {}});

  struct Case {
    const char* path;
    const char* expectedError;  // nullptr: any libcurl text
  };
  // "/gone" carries an error page and "/empty404" none, and neither may end up as the file.
  // "/nowhere" has no route, so it gets the server's own 404.
  for (const Case& c : {Case{"/dropped", nullptr}, Case{"/gone", "HTTP 404"},
                        Case{"/empty404", "HTTP 404"}, Case{"/nowhere", "HTTP 404"}}) {
    SCOPED_TRACE(c.path);
    const fs::path fresh = dir_ / "fresh.bin";
    const fs::path kept = dir_ / "kept.bin";
    WriteFile(kept, "previous version");
    // Each failure is tried with no file at the target and with an older one there.
    for (const fs::path& target : {fresh, kept}) {
      auto req = WebRequest::DownloadToFile(server_.Url(c.path), target.string());
      req->Send();
      ASSERT_TRUE(Pump(*req));
      EXPECT_FALSE(req->ok());
      EXPECT_FALSE(req->error().empty());
      EXPECT_NE(req->error(), "cancelled");
      if (c.expectedError) {
        EXPECT_EQ(req->error(), c.expectedError);
      }
      // This holds even for an error page that arrived in full: a failed download must not look
      // finished.
      EXPECT_LT(req->progress(), 1.0f);
      EXPECT_FALSE(fs::exists(target.string() + ".part"));
    }
    EXPECT_FALSE(fs::exists(fresh));
    EXPECT_EQ(ReadFile(kept), "previous version");
  }
}

TEST_F(WebRequestTest, MemoryErrorStatusKeepsBodyAndCode) {
  server_.Route("/missing", {404, "no such level", {}});
  auto req = WebRequest::Get(server_.Url("/missing"));
  req->Send();
  ASSERT_TRUE(Pump(*req));
  EXPECT_FALSE(req->ok());
  EXPECT_EQ(req->responseCode(), 404);
  EXPECT_EQ(req->error(), "HTTP 404");
  // Unlike a file download, a memory request keeps the body of an error response, so a caller can
  // still show what the server said.
  EXPECT_EQ(req->text(), "no such level");
}

TEST_F(WebRequestTest, CancelStopsARunningDownload) {
  LocalHttpServer::Response slow{200, Pattern(400 * 1024), {}};
  slow.chunkSize = 1024;
  slow.chunkDelayMs = 20;  // about eight seconds in all
  server_.Route("/slow", slow);
  const fs::path target = dir_ / "slow.bin";
  auto req = WebRequest::DownloadToFile(server_.Url("/slow"), target.string());
  req->Send();
  // Waits for real bytes, so that Cancel meets a running transfer and not one that has yet to
  // start. The dispatcher is not run here; the byte count moves without it.
  auto end = Clock::now() + std::chrono::seconds(5);
  while (req->downloadedBytes() == 0 && Clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_GT(req->downloadedBytes(), 0u);

  auto cancelledAt = Clock::now();
  req->Cancel();
  ASSERT_TRUE(Pump(*req, 3000));
  // The limit is far below the eight seconds of the whole transfer, so ending within it shows that
  // the cancel cut the transfer short.
  EXPECT_LT(Clock::now() - cancelledAt, std::chrono::milliseconds(2500));
  EXPECT_TRUE(req->cancelled());
  EXPECT_FALSE(req->ok());
  EXPECT_LT(req->downloadedBytes(), 400u * 1024);
  EXPECT_FALSE(fs::exists(target));
  EXPECT_FALSE(fs::exists(target.string() + ".part"));
}

TEST_F(WebRequestTest, CancelBeforeSendCompletesThroughDispatcher) {
  auto req = WebRequest::Get(server_.Url("/never"));
  bool completed = false;
  req->OnComplete([&](WebRequest&) { completed = true; });
  req->Cancel();
  EXPECT_FALSE(req->isDone());  // results change only when the dispatcher runs
  MainThreadDispatcher::RunPending();
  EXPECT_TRUE(completed);
  EXPECT_TRUE(req->cancelled());
  req->Send();  // too late: nothing is started
  // The cancelled request is already complete, so the late Send must not have started a worker.
  EXPECT_EQ(WebRequest::ActiveCount(), 0);
}

TEST_F(WebRequestTest, CancelAllAndWaitEndsEveryWorker) {
  LocalHttpServer::Response slow{200, Pattern(200 * 1024), {}};
  slow.chunkSize = 512;
  slow.chunkDelayMs = 20;
  server_.Route("/slow", slow);
  std::vector<std::shared_ptr<WebRequest>> reqs;
  for (int i = 0; i < 3; ++i) {
    reqs.push_back(WebRequest::Get(server_.Url("/slow")));
    reqs.back()->Send();
  }
  reqs.clear();  // dropped by their owner: they keep running until cancelled
  EXPECT_GT(WebRequest::ActiveCount(), 0);
  // Each body is 400 chunks of 512 bytes at 20 ms apiece, about eight seconds. That is longer than
  // the 5000 ms wait, so true means the transfers were stopped and did not just run out.
  EXPECT_TRUE(WebRequest::CancelAllAndWait(5000));
  EXPECT_EQ(WebRequest::ActiveCount(), 0);
}

TEST_F(WebRequestTest, FollowsWebRedirectsButNotOtherSchemes) {
  server_.Route("/new", {200, "moved here", {}});
  // The Location is relative and has to be resolved against the server's address, port included.
  server_.Route("/old", {302, "", "Location: /new\r\n"});
  // A redirect must not make the client read a local file, so this one has to end as an error with
  // an empty body.
  server_.Route("/sneaky", {302, "", "Location: file:///etc/hostname\r\n"});

  auto moved = WebRequest::Get(server_.Url("/old"));
  moved->Send();
  ASSERT_TRUE(Pump(*moved));
  EXPECT_TRUE(moved->ok()) << moved->error();
  EXPECT_EQ(moved->text(), "moved here");

  auto sneaky = WebRequest::Get(server_.Url("/sneaky"));
  sneaky->Send();
  ASSERT_TRUE(Pump(*sneaky));
  EXPECT_FALSE(sneaky->ok());
  EXPECT_FALSE(sneaky->error().empty());
  EXPECT_EQ(sneaky->text(), "");
}

TEST_F(WebRequestTest, InvalidUrlFailsWithoutATransfer) {
  // A bad URL is reported the way other failures are, through completion after Send, so callers
  // need no separate path for it. No part file may be created either.
  for (const char* url : {"ftp://127.0.0.1/file", "not a url", ""}) {
    auto req = WebRequest::DownloadToFile(url, (dir_ / "x.bin").string());
    req->Send();
    ASSERT_TRUE(Pump(*req));
    EXPECT_EQ(req->error(), "invalid URL") << url;
    EXPECT_FALSE(fs::exists(dir_ / "x.bin.part"));
  }
}

TEST(WebRequestUrl, NormalizeAcceptsWebUrlsAndEscapesRawCharacters) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Outer spaces are dropped and the scheme is lowered, while the host keeps its capital. Raw
  // spaces and non-ASCII bytes are escaped byte by byte, so C3 A9 becomes %C3%A9. A percent sign
  // is escaped only where no valid escape follows: "100%" gains "25", but "%2F" stays, so a URL
  // that is already escaped is not escaped twice.
  for (const Case& c : {
           Case{"http://127.0.0.1:8080/a", "http://127.0.0.1:8080/a"},
           Case{"  HTTPS://Example.org/x?q=1  ", "https://Example.org/x?q=1"},
           Case{"http://127.0.0.1/a b/\xC3\xA9", "http://127.0.0.1/a%20b/%C3%A9"},
           Case{"http://127.0.0.1/100%", "http://127.0.0.1/100%25"},
           Case{"http://127.0.0.1/ok%2Fslash", "http://127.0.0.1/ok%2Fslash"},
       }) {
    auto got = WebRequest::NormalizeUrl(c.in);
    ASSERT_TRUE(got.has_value()) << c.in;
    EXPECT_EQ(*got, c.out) << c.in;
  }
}

TEST(WebRequestUrl, NormalizeRejectsOtherSchemesMissingHostsAndControls) {
  // Besides blank input, other schemes and missing hosts, the list has characters that must be
  // refused and not escaped. A raw CR LF could end the request line and add a header of its own,
  // and a space or an escaped slash has no place in a host name.
  for (const char* url : {"", "   ", "ftp://127.0.0.1/f", "file:///etc/passwd",
                          "javascript:alert(1)", "mailto:a@b.c", "http://", "https://",
                          "http:///path", "http:127.0.0.1/x", "//127.0.0.1/x",
                          "http://127.0.0.1/a\r\nX-Injected: 1", "http://127.0.0.1/\x7f",
                          "http://exa%2Fmple.org/", "http://bad host/"}) {
    EXPECT_FALSE(WebRequest::NormalizeUrl(url).has_value()) << url;
  }
}

TEST(WebRequestUrl, PercentDecode) {
  EXPECT_EQ(WebRequest::PercentDecode("a%20b"), "a b");
  // Hex digits count in either case, and the result is raw bytes: these three escapes form one
  // UTF-8 character.
  EXPECT_EQ(WebRequest::PercentDecode("%E6%97%a5"), "\xE6\x97\xA5");
  // A plus sign means a space only in form encoding, so it stays as it is.
  EXPECT_EQ(WebRequest::PercentDecode("a+b"), "a+b");
  EXPECT_EQ(WebRequest::PercentDecode(""), "");
  // Cut-off escapes and non-hex digits fail. "%00" is well formed but refused too, as a NUL would
  // end the text early for C functions.
  for (const char* bad : {"%", "%2", "abc%", "%zz", "%G0", "%00"})
    EXPECT_FALSE(WebRequest::PercentDecode(bad).has_value()) << bad;
}

TEST(WebRequestUrl, RedactForLogDropsCredentialsAndQuery) {
  EXPECT_EQ(WebRequest::RedactForLog("https://user:pw@host.org:8080/p/a?token=1#f"),
            "https://host.org:8080/p/a");
  EXPECT_EQ(WebRequest::RedactForLog("http://host.org?key=secret"), "http://host.org");
  // The host starts after the last '@', so the whole of "a@b@" is dropped and no piece of it
  // reaches the log.
  EXPECT_EQ(WebRequest::RedactForLog("http://a@b@host.org"), "http://host.org");
}

// A local TLS server with a self-signed certificate: the request must refuse it.
// Needs the openssl command; skipped without it.
class SelfSignedTlsServer {
 public:
  // The check on pid_ matters: kill with -1, the value after a failed Spawn, would signal every
  // process the user may signal. waitpid then reaps the child, so no zombie is left behind.
  ~SelfSignedTlsServer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  bool Start(const fs::path& dir) {
    std::string key = (dir / "key.pem").string(), cert = (dir / "cert.pem").string();
    // Run waits for the command to finish, so both files exist before the server starts. -nodes
    // leaves the key without a passphrase, which nobody could type in here.
    if (Run({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key,
             "-out", cert, "-days", "1", "-subj", "/CN=127.0.0.1"}) != 0)
      return false;
    port_ = FreePort();
    pid_ = Spawn({"openssl", "s_server", "-quiet", "-www", "-accept",
                  "127.0.0.1:" + std::to_string(port_), "-cert", cert, "-key", key});
    if (pid_ <= 0) return false;
    // Spawn returns before the server listens, so connections are tried until one succeeds. If the
    // process dies early, the deadline ends the wait with false.
    auto end = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < end) {
      if (Accepts()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  int port() const { return port_; }

 private:
  static pid_t Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    // The array borrows pointers into args, which outlives the call, and posix_spawnp needs a null
    // pointer at its end.
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // All three standard streams go to /dev/null, so the child's output stays out of the test log
    // and it cannot wait for terminal input.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
  }
  static int Run(const std::vector<std::string>& args) {
    pid_t pid = Spawn(args);
    int status = 0;
    if (pid <= 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    // A child ended by a signal has no exit code, so it is reported as -1, like one that never
    // started. Zero alone means success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Binding to port 0 makes the kernel assign a port, which is read back before the socket closes.
  static int FreePort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
  }
  // A finished TCP connect is proof enough that the server listens; no TLS handshake is tried.
  bool Accepts() const {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port_));
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
  }

  pid_t pid_ = -1;
  int port_ = 0;
};

TEST_F(WebRequestTest, RefusesAnUntrustedCertificate) {
  SelfSignedTlsServer tls;
  if (!tls.Start(dir_)) GTEST_SKIP() << "openssl s_server not available";
  const fs::path target = dir_ / "secure.bin";
  auto req = WebRequest::DownloadToFile("https://127.0.0.1:" + std::to_string(tls.port()) + "/",
                                        target.string());
  req->Send();
  ASSERT_TRUE(Pump(*req));
  EXPECT_FALSE(req->ok());
  // A refused connection would also make ok() false, so the error text must show that the
  // certificate was the reason.
  EXPECT_NE(req->error().find("certificate"), std::string::npos) << req->error();
  EXPECT_FALSE(fs::exists(target));
}

}  // namespace
}  // namespace ze
