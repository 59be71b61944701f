#pragma once
// Whether the network is worth trying, from the system's routing table alone:
// no packet is sent. Reachable means some route that is up leaves through an
// interface other than loopback (IPv4 /proc/net/route or IPv6
// /proc/net/ipv6_route). IPv6 link-local, multicast and local-address routes
// do not count: every interface that is up has them. A route is not proof that
// a server answers; callers still handle failed requests.
//
// Offline can be forced for the whole process with ZESTREL_OFFLINE (any value
// but "", "0", "false", "no", "off") or SetForcedOffline(true).
// All functions are safe to call from any thread; each status query reads the
// route files again (cheap, but not meant for every frame).
#include <string>

namespace ze {

class Reachability {
 public:
  enum class Status {
    NotReachable,
    ViaCarrierData,  // only mobile-broadband interfaces (wwan*) have routes
    ViaLocalArea,    // Wi-Fi, cable or any other non-loopback interface
  };

  static Status GetStatus();
  static bool IsReachable() { return GetStatus() != Status::NotReachable; }

  static void SetForcedOffline(bool offline);
  // True when forced by the setter or by ZESTREL_OFFLINE.
  static bool IsForcedOffline();

  // Route files to read (tests); an empty path restores the system's file.
  // A missing or unreadable file counts as having no routes.
  static void SetRouteFiles(const std::string& ipv4, const std::string& ipv6);
};

}  // namespace ze
