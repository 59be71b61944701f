#pragma once
// Opens mail and web links with the desktop's opener (xdg-open).
//
// Only "mailto:" links and "http://" / "https://" links with a host are
// accepted; anything else (file:, javascript:, a bare path, a leading "-" that
// the opener would read as an option) is refused. The link travels as one
// argument of a spawned process, never through a shell, so its characters have
// no meaning beyond the link itself. Open() returns once the opener is started;
// whether it found a browser or mail program is its exit status, kept as the last
// link's outcome. The opener's own output is discarded; a failure is one log line.
// Safe to call from any thread.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ze {

class LinkOpener {
 public:
  // Receives the argument vector (opener, link) instead of a process being
  // started; its result is Open()'s result.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

  // What became of the last link: None before any, Running while its opener runs.
  enum class Outcome { None, Running, Opened, Failed };

  // False when the link is refused or the opener cannot be started.
  static bool Open(std::string_view link);
  static Outcome LastOutcome();
  static bool IsAllowed(std::string_view link);

  // Tests install a launcher so no real opener runs; an empty one restores spawning.
  static void SetLauncher(Launcher launcher);
  // Program started for links: a name looked up in PATH or a path. Empty
  // restores "xdg-open".
  static void SetOpenerProgram(const std::string& program);

  // Escapes text for a query value of a link, e.g. a mail subject or body:
  // letters, digits and "-_.*" stay, a blank becomes "%20", every other byte
  // becomes "%XX" (UTF-8 bytes, so "+" is "%2B" and a line break "%0A").
  static std::string EscapeForLink(std::string_view text);
};

}  // namespace ze
