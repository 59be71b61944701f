/*
 * Checks which links may be opened, how they reach the opener program and how its result comes
 * back. Most checks replace the launcher with one that records the argument list, so no program
 * starts. Two tests remove that launcher and spawn small shell scripts instead, then poll with a
 * time limit because the script runs on after Open returns. The launcher and the opener program
 * are process-wide and are reset after each test.
 */
#include "platform/LinkOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/sys/Log.h"

namespace ze {
namespace {

namespace fs = std::filesystem;

class LinkOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    // No real opener may run: anything not captured fails the test.
    LinkOpener::SetLauncher([this](const std::vector<std::string>& argv) {
      launched_.push_back(argv);
      return launcherResult_;
    });
  }
  void TearDown() override {
    // The recording launcher captures this fixture, so it must be gone before the fixture is
    // destroyed.
    LinkOpener::SetLauncher({});
    LinkOpener::SetOpenerProgram("");
  }
  std::vector<std::vector<std::string>> launched_;
  // Read at each launch, so a test can change it between two calls to Open.
  bool launcherResult_ = true;
};

TEST_F(LinkOpenerTest, OpensMailAndWebLinksOnly) {
  // The scheme is matched without regard to case, a mail link may lack an address if it has a
  // query, and a web link may carry a port.
  for (const char* link : {"mailto:help@zestrel.example?subject=Hi%20there&body=a%0Ab",
                           "MAILTO:help@zestrel.example", "mailto:?subject=x",
                           "https://zestrel.example/privacy", "HTTP://zestrel.example",
                           "https://zestrel.example:8443/a?b=c#d"}) {
    EXPECT_TRUE(LinkOpener::IsAllowed(link)) << link;
  }
  // Besides foreign schemes, this covers text that a program could take for an option or a path,
  // web links without a host, and spaces or control characters anywhere, DEL included.
  for (const char* link : {"", "mailto:", "file:///etc/passwd", "javascript:alert(1)",
                           "ftp://zestrel.example/x", "sms:123", "tel:123", "-h",
                           "--new-window=https://zestrel.example", "/usr/bin/xterm",
                           "https://", "http:///etc/passwd", "https://?q", "https:zestrel.example",
                           "http://zestrel.example/a b", "mailto:a@b.c\nBcc:x@y.z",
                           "https://zestrel.example/\t", "https://zestrel.example/\x7f"}) {
    EXPECT_FALSE(LinkOpener::IsAllowed(link)) << link;
    // Open has to apply the same check itself, since callers may not ask IsAllowed first; the
    // empty launch list below proves that nothing got through.
    EXPECT_FALSE(LinkOpener::Open(link)) << link;
  }
  EXPECT_TRUE(launched_.empty());
}

TEST_F(LinkOpenerTest, PassesTheLinkAsOneArgument) {
  const std::string link = "mailto:help@zestrel.example?subject=a;b&body=$(reboot)`id`'\"|x";
  EXPECT_TRUE(LinkOpener::Open(link));
  ASSERT_EQ(launched_.size(), 1u);
  // Two elements, program and link: the semicolon, quotes and $(...) stay plain characters because
  // no shell splits or expands the argument.
  EXPECT_EQ(launched_[0], (std::vector<std::string>{"xdg-open", link}));

  launcherResult_ = false;  // the launcher's failure is the caller's failure
  EXPECT_FALSE(LinkOpener::Open("https://zestrel.example"));
}

// Spawns a stand-in opener that records its arguments: shell syntax in the
// link must reach it untouched, and nothing in the link may run.
TEST_F(LinkOpenerTest, SpawnedOpenerGetsTheLinkVerbatim) {
  LinkOpener::SetLauncher({});
  fs::path dir = fs::temp_directory_path() / ("ze_link_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path script = dir / "fake-opener";
  const fs::path out = dir / "args.txt";
  {
    // The inner block closes the script before it is run; Linux refuses to execute a file that is
    // still open for writing.
    std::ofstream s(script);
    // The script writes its argument count and first argument to a temporary name and then renames
    // it. The wait below looks only for the final name, so it cannot read a half-written file.
    s << "#!/bin/sh\n"
      << "{ echo \"$#\"; printf '%s' \"$1\"; } > '" << out.string() << ".tmp'\n"
      << "mv '" << out.string() << ".tmp' '" << out.string() << "'\n";
  }
  fs::permissions(script, fs::perms::owner_all);
  LinkOpener::SetOpenerProgram(script.string());

  const std::string marker = (dir / "injected").string();
  // ${IFS} stands in for the space that a link may not contain: a shell that expanded any of these
  // parts would run touch and create the marker file.
  const std::string link = "https://127.0.0.1/x?a=$(touch${IFS}" + marker + ")&b=`touch${IFS}" +
                           marker + "`;touch${IFS}" + marker + "|'\"";
  ASSERT_TRUE(LinkOpener::Open(link));
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fs::exists(out) && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(fs::exists(out));
  std::ifstream in(out);
  std::stringstream ss;
  ss << in.rdbuf();
  // The leading 1 is the argument count; the link follows without a newline because printf adds
  // none.
  EXPECT_EQ(ss.str(), "1\n" + link);
  EXPECT_FALSE(fs::exists(marker));

  // A program that cannot be started is known at once: Open itself returns false and the outcome
  // needs no polling.
  LinkOpener::SetOpenerProgram((dir / "no-such-opener").string());
  EXPECT_FALSE(LinkOpener::Open("https://127.0.0.1/"));
  EXPECT_EQ(LinkOpener::LastOutcome(), LinkOpener::Outcome::Failed);
  fs::remove_all(dir);
}

// An opener that finds no browser: its complaints go nowhere, its exit status becomes
// the link's outcome and one warning; an opener that succeeds leaves the outcome opened.
TEST_F(LinkOpenerTest, KeepsTheOpenersVerdict) {
  LinkOpener::SetLauncher({});
  fs::path dir = fs::temp_directory_path() / ("ze_verdict_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  auto opener = [&](const char* name, int exitCode) {
    const fs::path script = dir / name;
    std::ofstream s(script);
    // Sixteen lines of complaint and one exit status must add up to a single warning, so the
    // output is not logged line by line.
    s << "#!/bin/sh\nfor i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16; do echo \"no method $i\" >&2; done\nexit "
      << exitCode << "\n";
    s.close();
    fs::permissions(script, fs::perms::owner_all);
    return script.string();
  };
  // Waits until the opener has ended. After ten seconds it gives back Running, which fails the
  // caller's expectation instead of hanging the test.
  auto settle = [] {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (LinkOpener::LastOutcome() == LinkOpener::Outcome::Running && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return LinkOpener::LastOutcome();
  };
  // The counter runs for the whole process, so only the difference from here on counts.
  const int warnings = Log::WarningCount();
  LinkOpener::SetOpenerProgram(opener("failing", 3));
  // True means that the opener was started; its exit status 3 shows up later, in the outcome.
  ASSERT_TRUE(LinkOpener::Open("https://zestrel.example/"));
  EXPECT_EQ(settle(), LinkOpener::Outcome::Failed);
  EXPECT_EQ(Log::WarningCount(), warnings + 1);

  LinkOpener::SetOpenerProgram(opener("working", 0));
  // The earlier Failed must be replaced before Open returns, or settle would hand back the old
  // verdict at once.
  ASSERT_TRUE(LinkOpener::Open("mailto:help@zestrel.example"));
  EXPECT_EQ(settle(), LinkOpener::Outcome::Opened);
  EXPECT_EQ(Log::WarningCount(), warnings + 1);
  fs::remove_all(dir);
}

TEST(LinkOpenerEscape, EscapesForMailSubjectAndBody) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Letters, digits and - _ . * stay as they are. A space becomes %20, not a plus, and a real plus
  // becomes %2B. Text beyond ASCII is escaped byte by byte, so one character of three bytes gives
  // three escapes.
  for (const Case& c : {Case{"Feedback Zestrel", "Feedback%20Zestrel"},
                        Case{"A-z_0.9*", "A-z_0.9*"}, Case{"1+1", "1%2B1"},
                        Case{"a\nb", "a%0Ab"}, Case{"&=?/#%:@", "%26%3D%3F%2F%23%25%3A%40"},
                        Case{"\xE6\x97\xA5", "%E6%97%A5"}, Case{"", ""}}) {
    EXPECT_EQ(LinkOpener::EscapeForLink(c.in), c.out) << c.in;
  }
}

}  // namespace
}  // namespace ze
