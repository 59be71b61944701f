/*
 * Passes each line through Write, which counts it by level, keeps a cleaned copy as the last line,
 * and sends it to stderr and to the open log file. One mutex guards the file handle, its path and
 * the last line, while the counters and the quiet flag are atomics used without it. SetFile and
 * OpenDataFolderFile both swap files through OpenLocked, which expects the mutex to be held
 * already.
 */
#include "engine/sys/Log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/sys/Paths.h"

namespace ze {
namespace {
constexpr std::uintmax_t kRotateBytes = 1u << 20;

std::mutex g_mutex;
FILE* g_file = nullptr;
std::string g_path;
std::atomic<bool> g_quiet{false};
std::atomic<int> g_counts[3];
// The last line, with room for a long one made as the program starts, so a line written
// mid-level (an analytics event's) takes nothing from the heap.
std::string g_last = [] {
  std::string s;
  s.reserve(512);
  return s;
}();

const char* Tag(Log::Level level) {
  return level == Log::Level::Info ? "info" : level == Log::Level::Warning ? "warning" : "error";
}

// Real local time, not WallClock: tests move the wall clock, but the log records when
// things actually happened.
void Timestamp(char (&buf)[32]) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t secs = std::chrono::system_clock::to_time_t(now);
  const int ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(
                         now.time_since_epoch()).count() % 1000);
  std::tm tm{};
  localtime_r(&secs, &tm);
  const size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  std::snprintf(buf + n, sizeof buf - n, ".%03d", ms < 0 ? 0 : ms);
}

bool OpenLocked(const std::string& path) {
  if (g_file) std::fclose(g_file);
  g_file = nullptr;
  g_path.clear();
  if (path.empty()) return true;
  g_file = std::fopen(path.c_str(), "a");
  if (!g_file) {
    // Goes straight to stderr because Log::Error would lock g_mutex again, and the caller already
    // holds it.
    std::fprintf(stderr, "[error] cannot open log file %s\n", path.c_str());
    return false;
  }
  g_path = path;
  return true;
}
}  // namespace

void Log::Write(Level level, std::string_view line) {
  ++g_counts[int(level)];
  std::lock_guard lock(g_mutex);
  g_last.assign(line);
  for (char& c : g_last)
    if (c == '\n' || c == '\r') c = ' ';
  const char* tag = Tag(level);
  if (!g_quiet || level != Level::Info) std::fprintf(stderr, "[%s] %s\n", tag, g_last.c_str());
  if (g_file) {
    char ts[32];
    Timestamp(ts);
    std::fprintf(g_file, "%s [%s] %s\n", ts, tag, g_last.c_str());
    // Flushed per line, so lines already logged survive a crash of the process.
    std::fflush(g_file);
  }
}

bool Log::SetFile(const std::string& path) {
  std::lock_guard lock(g_mutex);
  return OpenLocked(path);
}

bool Log::OpenDataFolderFile() {
  // Resolved before locking: DataDir may report a failure through Log::Error, which takes g_mutex
  // itself, and one thread must not lock a std::mutex twice.
  const std::string path = Paths::Join(Paths::DataDir(), "zestrel.log");
  std::lock_guard lock(g_mutex);
  if (g_file && g_path == path) return true;
  std::error_code ec;
  // On failure file_size returns the largest uintmax_t, which passes the size test, so !ec is what
  // keeps a missing file from being renamed.
  if (std::filesystem::file_size(path, ec) > kRotateBytes && !ec)
    std::filesystem::rename(path, path + ".1", ec);
  return OpenLocked(path);
}

std::string Log::FilePath() {
  std::lock_guard lock(g_mutex);
  return g_path;
}

void Log::SetQuiet(bool quiet) { g_quiet = quiet; }
int Log::InfoCount() { return g_counts[int(Level::Info)]; }
int Log::WarningCount() { return g_counts[int(Level::Warning)]; }
int Log::ErrorCount() { return g_counts[int(Level::Error)]; }
std::string Log::LastLine() {
  std::lock_guard lock(g_mutex);
  return g_last;
}

}  // namespace ze
