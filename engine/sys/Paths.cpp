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
std::mutex g_mutex;
std::string g_dataOverride;
std::string g_assetsOverride;
std::string g_lastCreated;  // the data folder we last made sure exists

std::string EnvOrEmpty(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::string HomeDir() {
  std::string home = EnvOrEmpty("HOME");
  if (!home.empty()) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}

std::string ResolveDataDir() {
  if (!g_dataOverride.empty()) return g_dataOverride;
  if (std::string d = EnvOrEmpty("ZESTREL_DATA_DIR"); !d.empty()) return d;
  if (std::string x = EnvOrEmpty("XDG_DATA_HOME"); !x.empty()) return Paths::Join(x, "zestrel");
  return Paths::Join(HomeDir(), ".local/share/zestrel");
}
}  // namespace

std::string Paths::DataDir() {
  std::lock_guard lock(g_mutex);
  std::string dir = ResolveDataDir();
  if (dir != g_lastCreated) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec)
      Log::Error("cannot create data folder " + dir + ": " + ec.message());
    else
      g_lastCreated = dir;
  }
  return dir;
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
  if (a.empty()) return std::string(b);
  while (!b.empty() && b.front() == '/') b.remove_prefix(1);
  if (b.empty()) return std::string(a);
  // Keep a lone "/" root intact while trimming the seam.
  while (a.size() > 1 && a.back() == '/') a.remove_suffix(1);
  std::string out(a);
  if (out.back() != '/') out += '/';
  out += b;
  return out;
}

std::string Paths::JoinInside(std::string_view base, std::string_view rel) {
  if (rel.empty() || rel.front() == '/' || rel.find('\0') != std::string_view::npos) return {};
  for (size_t start = 0; start <= rel.size();) {
    size_t end = rel.find('/', start);
    if (end == std::string_view::npos) end = rel.size();
    if (rel.substr(start, end - start) == "..") return {};
    start = end + 1;
  }
  return Join(base, rel);
}

}  // namespace ze
