#pragma once
// Log lines go to stderr and, once a file is open, to a log file (normally zestrel.log in the
// data folder). File lines carry a local timestamp; stderr lines do not. Any thread.
#include <string>
#include <string_view>

namespace ze {

class Log {
 public:
  enum class Level { Info, Warning, Error };

  static void Info(std::string_view line) { Write(Level::Info, line); }
  static void Warning(std::string_view line) { Write(Level::Warning, line); }
  static void Error(std::string_view line) { Write(Level::Error, line); }
  // Line breaks inside a line are written as spaces so one call stays one line.
  static void Write(Level level, std::string_view line);

  // Opens (appends to) a log file; an empty path closes it. False when it cannot be opened
  // (logged to stderr); the previous file is closed either way.
  static bool SetFile(const std::string& path);
  // Opens <data folder>/zestrel.log. A file grown past 1 MiB is first moved to
  // zestrel.log.1 (replacing the older one), so the log never grows without bound.
  static bool OpenDataFolderFile();
  // The open log file's path; empty when none.
  static std::string FilePath();

  // Quiet mode keeps info lines off stderr (tests); warnings and errors still show, and
  // every line still reaches the file.
  static void SetQuiet(bool quiet);
  // Lines written since start, per level, for tests that expect (or forbid) a warning.
  static int InfoCount();
  static int WarningCount();
  static int ErrorCount();
  static std::string LastLine();
};

}  // namespace ze
