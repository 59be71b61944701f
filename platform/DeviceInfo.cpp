/*
 * Describes the product, the machine and the screen from build macros, system files and system
 * calls, with a fixed fallback where a source gives nothing. Model and system name are read below
 * a replaceable root, while the device id lives in the data folder and is created on first
 * request. One mutex guards the root and the cached id; the screen values are atomics that hold
 * defaults until SetScreen replaces them.
 */
#include "platform/DeviceInfo.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <random>
#include <string_view>

#include "engine/sys/Log.h"
#include "engine/sys/Paths.h"

// Written by CMake from BuildInfo.h.in (see platform/CMakeLists.txt).
#if __has_include("ZestrelBuildInfo.h")
#include "ZestrelBuildInfo.h"
#else
#define ZESTREL_BUILD_VERSION "0.0.0"
#define ZESTREL_BUILD_NUMBER_TEXT "0"
#endif

namespace ze {
namespace {

constexpr const char* kIdFile = "device-id";
constexpr size_t kIdLength = 32;

std::mutex g_mutex;
std::string g_root;            // "" = the real system
std::string g_idPath, g_id;    // cached id and the file it belongs to
std::atomic<int> g_width{1920}, g_height{1080};
std::atomic<float> g_dpi{160.0f};

// Returns a copy taken under the lock. The mutex is not recursive, so this must not be called
// while g_mutex is held.
std::string Root() {
  std::lock_guard lock(g_mutex);
  return g_root;
}

std::string Trim(std::string s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// First line of a small system file, without control characters.
std::string ReadLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  if (!in || !std::getline(in, line)) return {};
  std::string clean;
  for (char c : line)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) clean.push_back(c);
  return Trim(clean);
}

// A value of an os-release file: quotes removed, backslash escapes resolved.
std::string Unquote(std::string_view v) {
  // Backslashes are literal inside single quotes, so that text returns as it is: 'a\b' keeps its
  // backslash, while "a\"b" becomes a"b.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    bool doubleQuoted = v.front() == '"';
    v = v.substr(1, v.size() - 2);
    if (!doubleQuoted) return std::string(v);
  }
  std::string out;
  for (size_t i = 0; i < v.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept.
    if (v[i] == '\\' && i + 1 < v.size()) ++i;
    out.push_back(v[i]);
  }
  return out;
}

std::string PrettyName(const std::string& root) {
  for (const char* file : {"/etc/os-release", "/usr/lib/os-release"}) {
    std::ifstream in(root + file);
    if (!in) continue;
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
      // 12 is the length of "PRETTY_NAME=". The inner Trim brings the quotes to both ends, where
      // Unquote looks for them; the outer one removes blanks that stood inside the quotes.
      std::string value = Trim(Unquote(Trim(line.substr(12))));
      std::string clean;
      for (char c : value)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) clean.push_back(c);
      return clean;
    }
    return {};  // the first file found is the one that counts
  }
  return {};
}

// Accepts exactly the form NewId makes: 16 bytes as 32 lower-case hex digits. An empty, cut or
// upper-case id fails and gets replaced.
bool IsValidId(const std::string& id) {
  if (id.size() != kIdLength) return false;
  for (char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string NewId() {
  unsigned char bytes[16];
  // A failed or short read discards what came and fills all 16 bytes from random_device.
  if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
    std::random_device rd;
    for (auto& b : bytes) b = static_cast<unsigned char>(rd());
  }
  static const char* kHex = "0123456789abcdef";
  std::string id;
  for (unsigned char b : bytes) {
    // High half first: byte 0xa7 becomes "a7".
    id.push_back(kHex[b >> 4]);
    id.push_back(kHex[b & 15]);
  }
  return id;
}

// Stores `id` at `path` unless another process got there first; returns the
// id that is now kept (or `id` when nothing could be written).
std::string StoreId(const std::string& path, const std::string& id) {
  // The process id in the name keeps two running processes from writing to the same temporary
  // file.
  std::string tmp = path + "." + std::to_string(::getpid()) + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  std::string line = id + "\n";
  bool written = false;
  if (fd >= 0) {
    // The full line must be written and synced before the file gets its final name, so that name
    // does not lead to a half-written id.
    written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) &&
              ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
  }
  std::string kept = id;
  // link fails if the target exists, where rename would overwrite it, so the first of two
  // processes wins. Removing the temporary name afterwards leaves the linked file in place.
  if (!written) {
    Log::Warning("device: cannot write " + path + "; the device id lasts for this run only");
  } else if (::link(tmp.c_str(), path.c_str()) != 0) {
    // Taken meanwhile by another process, or a damaged file to replace.
    std::string other = ReadLine(path);
    // A valid id found there is adopted, so both processes report the same one. Anything else
    // counts as damaged and is replaced by rename.
    if (IsValidId(other)) kept = other;
    else if (std::rename(tmp.c_str(), path.c_str()) != 0)
      Log::Warning("device: cannot replace " + path);
  }
  ::unlink(tmp.c_str());
  return kept;
}

}  // namespace

std::string DeviceInfo::ProductName() { return "Zestrel"; }
std::string DeviceInfo::Identifier() { return "com.zestrel.game"; }
std::string DeviceInfo::Version() { return ZESTREL_BUILD_VERSION; }

int DeviceInfo::BuildNumber() {
  std::string_view text = ZESTREL_BUILD_NUMBER_TEXT;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12" gives 12, while "12a", an empty text or an overflowing
  // number gives 0.
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::string DeviceInfo::Platform() { return "Linux"; }
std::string DeviceInfo::DeviceType() { return "Desktop"; }

std::string DeviceInfo::DeviceModel() {
  std::string model = ReadLine(Root() + "/sys/devices/virtual/dmi/id/product_name");
  // Firmware often carries such filler instead of a model name. The comparison is exact, and a
  // match ends as "PC", just like a missing file.
  for (const char* placeholder : {"To Be Filled By O.E.M.", "System Product Name",
                                  "Default string", "Not Applicable"})
    if (model == placeholder) model.clear();
  return model.empty() ? "PC" : model;
}

std::string DeviceInfo::DeviceName() {
  // The array starts zeroed and its last byte is not offered to gethostname, which need not
  // terminate a name it had to cut.
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "localhost";
  return name;
}

std::string DeviceInfo::OperatingSystem() {
  std::string kernel = "Linux";
  utsname u{};
  if (::uname(&u) == 0)
    kernel = std::string(u.sysname) + " " + u.release + " " + u.machine;
  std::string pretty = PrettyName(Root());
  // Joins the distribution's name, a comma and the kernel text; without an os-release name the
  // kernel text stands alone.
  return pretty.empty() ? kernel : pretty + ", " + kernel;
}

std::string DeviceInfo::UniqueDeviceId() {
  std::string path = Paths::Join(Paths::DataDir(), kIdFile);
  // Held through reading and storing, so two threads asking at once cannot create two ids.
  std::lock_guard lock(g_mutex);
  // The cache counts for one path only; after a change of data folder the id is read or created
  // there.
  if (path == g_idPath && !g_id.empty()) return g_id;
  std::string id = ReadLine(path);
  if (!IsValidId(id)) id = StoreId(path, NewId());
  g_idPath = path;
  // Cached even if it could not be saved, so the id stays the same for this run.
  g_id = id;
  return id;
}

int DeviceInfo::ScreenWidth() { return g_width.load(); }
int DeviceInfo::ScreenHeight() { return g_height.load(); }
float DeviceInfo::ScreenDpi() { return g_dpi.load(); }

// Each value is checked by itself: zero or less keeps the previous one, so a caller can pass 0 for
// what it does not know.
void DeviceInfo::SetScreen(int width, int height, float dpi) {
  if (width > 0) g_width.store(width);
  if (height > 0) g_height.store(height);
  if (dpi > 0.0f) g_dpi.store(dpi);
}

void DeviceInfo::SetSystemRoot(const std::string& root) {
  std::lock_guard lock(g_mutex);
  // The paths added to the root begin with a slash, so "/" is stored as empty to avoid a double
  // one.
  g_root = root == "/" ? "" : root;
}

}  // namespace ze
