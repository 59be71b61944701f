#include "platform/Reachability.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string_view>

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

bool ParseHex(const std::string& text, uint32_t& out) {
  if (text.empty() || text.size() > 8) return false;
  char* end = nullptr;
  unsigned long v = std::strtoul(text.c_str(), &end, 16);
  if (*end != '\0') return false;
  out = static_cast<uint32_t>(v);
  return true;
}

// Best link of the routes in `path`; Ipv6 selects that file's layout.
Link ScanRoutes(const std::string& path, bool ipv6) {
  std::ifstream in(path);
  if (!in) return Link::None;
  Link best = Link::None;
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string iface, dest, flagsText;
    uint32_t flags = 0;
    if (ipv6) {
      // dest plen src plen nexthop metric refcnt use flags iface
      std::string skip;
      fields >> dest;
      for (int i = 0; i < 7; ++i) fields >> skip;
      fields >> flagsText >> iface;
      if (dest.size() != 32) continue;
      // fe80::/10 link-local and ff00::/8 multicast exist on every interface that is up.
      if (dest.compare(0, 2, "ff") == 0 || (dest.compare(0, 2, "fe") == 0 &&
                                            dest[2] >= '8' && dest[2] <= 'b'))
        continue;
    } else {
      if (first) {  // column header
        first = false;
        continue;
      }
      // Iface Destination Gateway Flags ...
      std::string gateway;
      fields >> iface >> dest >> gateway >> flagsText;
    }
    if (!ParseHex(flagsText, flags)) continue;
    if (!(flags & kRtfUp) || (flags & (kRtfReject | kRtfLocal | kRtfAnycast))) continue;
    Link link = Classify(iface);
    if (link == Link::LocalArea) return link;
    if (link == Link::Carrier) best = link;
  }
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
  std::string v4, v6;
  {
    std::lock_guard lock(g_mutex);
    v4 = g_ipv4Path;
    v6 = g_ipv6Path;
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
