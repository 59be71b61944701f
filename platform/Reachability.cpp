#include "platform/Reachability.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace ze {
namespace {

constexpr const char* kIpv4Routes = "/proc/net/route";
constexpr const char* kIpv6Routes = "/proc/net/ipv6_route";

// Route flags from <linux/route.h> and <linux/ipv6_route.h>.
constexpr uint32_t kRtfUp = 0x0001;
constexpr uint32_t kRtfReject = 0x0200;
constexpr uint32_t kRtfAnycast = 0x00100000;
constexpr uint32_t kRtfLocal = 0x80000000;

std::atomic<bool> g_forcedOffline{false};
std::mutex g_mutex;
std::string g_ipv4Path = kIpv4Routes;
std::string g_ipv6Path = kIpv6Routes;

enum class Link { None, Carrier, LocalArea };

Link Classify(std::string_view iface) {
  if (iface.empty() || iface == "lo") return Link::None;
  return iface.substr(0, 2) == "ww" ? Link::Carrier : Link::LocalArea;
}

bool ParseHex(std::string_view text, uint32_t& out) {
  if (text.empty() || text.size() > 8) return false;
  char buf[9];
  text.copy(buf, text.size());
  buf[text.size()] = '\0';
  char* end = nullptr;
  unsigned long v = std::strtoul(buf, &end, 16);
  if (*end != '\0') return false;
  out = static_cast<uint32_t>(v);
  return true;
}

// The whitespace-separated fields of a line, up to `most`; returns how many there were.
int Fields(std::string_view line, std::string_view* out, int most) {
  int n = 0;
  size_t i = 0;
  while (n < most) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    const size_t from = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    out[n++] = line.substr(from, i - from);
  }
  return n;
}

// One route line's link, or None when the route does not count.
Link RouteLink(std::string_view line, bool ipv6) {
  std::string_view f[10];
  std::string_view iface, dest, flagsText;
  if (ipv6) {
    // dest plen src plen nexthop metric refcnt use flags iface
    if (Fields(line, f, 10) < 10) return Link::None;
    dest = f[0], flagsText = f[8], iface = f[9];
    if (dest.size() != 32) return Link::None;
    // fe80::/10 link-local and ff00::/8 multicast exist on every interface that is up.
    if (dest.substr(0, 2) == "ff" || (dest.substr(0, 2) == "fe" && dest[2] >= '8' && dest[2] <= 'b'))
      return Link::None;
  } else {
    // Iface Destination Gateway Flags ...
    if (Fields(line, f, 4) < 4) return Link::None;
    iface = f[0], dest = f[1], flagsText = f[3];
  }
  uint32_t flags = 0;
  if (!ParseHex(flagsText, flags)) return Link::None;
  if (!(flags & kRtfUp) || (flags & (kRtfReject | kRtfLocal | kRtfAnycast))) return Link::None;
  return Classify(iface);
}

// Best link of the routes in `path`; Ipv6 selects that file's layout. Read in place, line
// by line through a buffer on the stack (the check runs as a level's result shows).
Link ScanRoutes(const char* path, bool ipv6) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Link::None;
  Link best = Link::None;
  char buf[4096];
  size_t have = 0;
  bool first = true, done = false, eof = false;
  auto line = [&](std::string_view text) {
    if (!ipv6 && std::exchange(first, false)) return;  // column header
    const Link link = RouteLink(text, ipv6);
    if (link == Link::LocalArea) best = link, done = true;
    if (link == Link::Carrier) best = link;
  };
  while (!done && !eof) {
    const ssize_t got = ::read(fd, buf + have, sizeof buf - have);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) eof = true;
    else have += size_t(got);
    size_t from = 0;
    for (size_t i = 0; i < have && !done; ++i)
      if (buf[i] == '\n') {
        line(std::string_view(buf + from, i - from));
        from = i + 1;
      }
    if (!done && eof && from < have) line(std::string_view(buf + from, have - from));
    if (from == 0 && have == sizeof buf) from = have;  // a line longer than the buffer: skipped
    std::memmove(buf, buf + from, have - from);
    have -= from;
  }
  ::close(fd);
  return best;
}

bool EnvForcesOffline() {
  const char* v = std::getenv("ZESTREL_OFFLINE");
  if (!v) return false;
  std::string s(v);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return !(s.empty() || s == "0" || s == "false" || s == "no" || s == "off");
}

}  // namespace

Reachability::Status Reachability::GetStatus() {
  if (IsForcedOffline()) return Status::NotReachable;
  char v4[512], v6[512];  // the paths, copied out under the lock without a new text
  {
    std::lock_guard lock(g_mutex);
    std::snprintf(v4, sizeof v4, "%s", g_ipv4Path.c_str());
    std::snprintf(v6, sizeof v6, "%s", g_ipv6Path.c_str());
  }
  Link a = ScanRoutes(v4, false);
  Link b = a == Link::LocalArea ? Link::None : ScanRoutes(v6, true);
  if (a == Link::LocalArea || b == Link::LocalArea) return Status::ViaLocalArea;
  if (a == Link::Carrier || b == Link::Carrier) return Status::ViaCarrierData;
  return Status::NotReachable;
}

void Reachability::SetForcedOffline(bool offline) { g_forcedOffline.store(offline); }

bool Reachability::IsForcedOffline() { return g_forcedOffline.load() || EnvForcesOffline(); }

void Reachability::SetRouteFiles(const std::string& ipv4, const std::string& ipv6) {
  std::lock_guard lock(g_mutex);
  g_ipv4Path = ipv4.empty() ? kIpv4Routes : ipv4;
  g_ipv6Path = ipv6.empty() ? kIpv6Routes : ipv6;
}

}  // namespace ze
