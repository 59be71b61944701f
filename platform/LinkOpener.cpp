#include "platform/LinkOpener.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cctype>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/sys/Log.h"

extern char** environ;

namespace ze {
namespace {

std::mutex g_mutex;
LinkOpener::Launcher g_launcher;
std::string g_program = "xdg-open";
std::atomic<LinkOpener::Outcome> g_outcome{LinkOpener::Outcome::None};
std::atomic<unsigned> g_started{0};

// The scheme alone is safe to log; anything that does not look like one is not shown.
std::string SchemeOf(std::string_view link) {
  size_t colon = link.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon > 16) return "?";
  for (char c : link.substr(0, colon))
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
      return "?";
  return std::string(link.substr(0, colon));
}

// Starts the opener detached from our terminal's signals and quiet: what it has to say
// about a missing browser or mail program is one log line, not pages in the terminal. A
// thread reaps it and keeps its verdict for the game to tell the player.
bool Spawn(const std::vector<std::string>& args, const std::string& scheme) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGINT);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setpgroup(&attr, 0);  // Ctrl-C on the game leaves the browser alone
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF |
                                      POSIX_SPAWN_SETPGROUP);
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    Log::Warning("link: cannot start " + args[0] + ": " + std::strerror(rc));
    return false;
  }
  const unsigned ticket = ++g_started;
  try {
    std::thread([pid, ticket, scheme] {
      int status = 0;
      const bool reaped = ::waitpid(pid, &status, 0) == pid;
      const bool opened = reaped && WIFEXITED(status) && WEXITSTATUS(status) == 0;
      if (!opened)
        Log::Warning("link: the opener could not open a \"" + scheme + "\" link" +
                     (reaped && WIFEXITED(status) ? " (exit " + std::to_string(WEXITSTATUS(status)) + ")" : ""));
      // Only the latest link's verdict counts.
      if (ticket == g_started) g_outcome = opened ? LinkOpener::Outcome::Opened : LinkOpener::Outcome::Failed;
    }).detach();
  } catch (const std::system_error&) {
    // Without a reaper the child stays a zombie until we exit and its verdict is unknown.
    g_outcome = LinkOpener::Outcome::Opened;
  }
  return true;
}

}  // namespace

bool LinkOpener::IsAllowed(std::string_view link) {
  for (char ch : link) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7f) return false;  // blanks must be escaped; no controls
  }
  size_t colon = link.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme(link.substr(0, colon));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string_view rest = link.substr(colon + 1);
  if (scheme == "mailto") return !rest.empty();
  if (scheme != "http" && scheme != "https") return false;
  // A host must follow "//": "http:///x" and "https://?q" name none.
  return rest.size() > 2 && rest.substr(0, 2) == "//" && rest[2] != '/' && rest[2] != '?' &&
         rest[2] != '#';
}

bool LinkOpener::Open(std::string_view link) {
  if (!IsAllowed(link)) {
    // Only the scheme: mail links carry device details in their body.
    Log::Warning("link: refused a \"" + SchemeOf(link) + "\" link");
    return false;
  }
  Launcher launcher;
  std::vector<std::string> argv;
  {
    std::lock_guard lock(g_mutex);
    launcher = g_launcher;
    argv = {g_program, std::string(link)};
  }
  g_outcome = Outcome::Running;
  if (launcher) {
    const bool ok = launcher(argv);
    g_outcome = ok ? Outcome::Opened : Outcome::Failed;
    return ok;
  }
  const bool ok = Spawn(argv, SchemeOf(link));
  if (!ok) g_outcome = Outcome::Failed;
  return ok;
}

LinkOpener::Outcome LinkOpener::LastOutcome() { return g_outcome; }

void LinkOpener::SetLauncher(Launcher launcher) {
  std::lock_guard lock(g_mutex);
  g_launcher = std::move(launcher);
}

void LinkOpener::SetOpenerProgram(const std::string& program) {
  std::lock_guard lock(g_mutex);
  g_program = program.empty() ? "xdg-open" : program;
}

std::string LinkOpener::EscapeForLink(std::string_view text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                c == '-' || c == '_' || c == '.' || c == '*';
    if (keep) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

}  // namespace ze
