/*
 * Resolves the data and assets folders from overrides, environment and executable location, and
 * joins path text. DataDir goes through DataDirInto, which picks the folder and creates it under
 * the lock, while AssetsDir only looks at the disk and creates nothing. Both build their paths
 * with Join and Append; JoinInside adds the checks for relative paths from outside.
 */
#include "engine/sys/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/sys/Log.h"

namespace ze {
namespace {
// Guards the three strings below; ResolveDataDir expects it to be held.
std::mutex g_mutex;
std::string g_dataOverride;
std::string g_assetsOverride;
std::string g_lastCreated;  // the data folder we last made sure exists

const char* HomeDir() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}

// Into a kept string, so that asking again allocates nothing.
void ResolveDataDir(std::string& out) {
  if (!g_dataOverride.empty()) return void(out.assign(g_dataOverride));
  if (const char* d = std::getenv("ZESTREL_DATA_DIR"); d && *d) return void(out.assign(d));
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) {
    out.assign(x);
    return Paths::Append(out, "zestrel");
  }
  out.assign(HomeDir());
  Paths::Append(out, ".local/share/zestrel");
}
}  // namespace

std::string Paths::DataDir() {
  std::string dir;
  DataDirInto(dir);
  return dir;
}

void Paths::DataDirInto(std::string& dir) {
  std::lock_guard lock(g_mutex);
  ResolveDataDir(dir);
  if (dir != g_lastCreated) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The lock is still held here, so Log::Error must not call back into Paths. A failed folder is
    // not remembered, so the next call tries again; the path is handed back either way.
    if (ec)
      Log::Error("cannot create data folder " + dir + ": " + ec.message());
    else
      g_lastCreated = dir;
  }
}

void Paths::SetDataDir(const std::string& dir) {
  std::lock_guard lock(g_mutex);
  g_dataOverride = dir;
}

std::string Paths::AssetsDir() {
  {
    std::lock_guard lock(g_mutex);
    if (!g_assetsOverride.empty()) return g_assetsOverride;
  }
  const std::string exeDir = ExecutableDir();
  std::string dir = exeDir;
  // Tries the executable's folder and then four parents, going up by appending "..": from /g/bin
  // it checks /g/bin/assets, then /g/bin/../assets.
  for (int up = 0; up <= 4; ++up) {
    std::string candidate = Join(dir, "assets");
    std::error_code ec;
    if (std::filesystem::is_directory(candidate, ec)) return candidate;
    dir = Join(dir, "..");
  }
  return Join(exeDir, "assets");
}

void Paths::SetAssetsDir(const std::string& dir) {
  std::lock_guard lock(g_mutex);
  g_assetsOverride = dir;
}

std::string Paths::ExecutableDir() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return ".";
  return exe.parent_path().string();
}

std::string Paths::Join(std::string_view a, std::string_view b) {
  std::string out(a);
  Append(out, b);
  return out;
}

void Paths::Append(std::string& a, std::string_view b) {
  // With a empty, b is taken as it is, leading slash included: "" and "/x" give "/x".
  if (a.empty()) return void(a.assign(b));
  while (!b.empty() && b.front() == '/') b.remove_prefix(1);
  if (b.empty()) return;
  // Keep a lone "/" root intact while trimming the seam.
  while (a.size() > 1 && a.back() == '/') a.pop_back();
  if (a.back() != '/') a += '/';
  a += b;
}

std::string Paths::JoinInside(std::string_view base, std::string_view rel) {
  if (rel.empty() || rel.front() == '/' || rel.find('\0') != std::string_view::npos) return {};
  for (size_t start = 0; start <= rel.size();) {
    size_t end = rel.find('/', start);
    if (end == std::string_view::npos) end = rel.size();
    // Compares whole segments, so "a/../b" is refused while "a..b" passes.
    if (rel.substr(start, end - start) == "..") return {};
    start = end + 1;
  }
  return Join(base, rel);
}

}  // namespace ze
