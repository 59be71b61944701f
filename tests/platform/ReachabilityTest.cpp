/*
 * Checks how Reachability turns Linux routing tables into a status, and how being forced offline
 * overrides them. The fixture points Reachability at two files in a temporary directory, and
 * Routes rewrites them before a status is asked for. V4 and V6 each build one table line, so a
 * test describes a table by joining strings. The switch, the paths and ZESTREL_OFFLINE are
 * process-wide, so the fixture clears them before each test and restores the variable afterwards.
 */
#include "platform/Reachability.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace ze {
namespace {

namespace fs = std::filesystem;
using Status = Reachability::Status;

// The IPv4 tables in the cases begin with this heading, which must not count as a route; the IPv6
// tables have none.
constexpr const char* kV4Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// Gateway, metric and mask are fixed, so cases differ only in interface, destination and flags.
std::string V4(const char* iface, const char* dest, const char* flags) {
  return std::string(iface) + "\t" + dest + "\t00000000\t" + flags +
         "\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
}

std::string V6(const char* dest, const char* flags, const char* iface) {
  return std::string(dest) +
         " 40 00000000000000000000000000000000 00 00000000000000000000000000000000 "
         "00000100 00000001 00000000 " + flags + " " + iface + "\n";
}

class ReachabilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* v = std::getenv("ZESTREL_OFFLINE");
    // Copied because the pointer from getenv may not survive the unsetenv below; nullopt keeps an
    // unset variable apart from one set to nothing.
    savedEnv_ = v ? std::optional<std::string>(v) : std::nullopt;
    ::unsetenv("ZESTREL_OFFLINE");
    Reachability::SetForcedOffline(false);
    // The process id keeps test processes running side by side out of each other's files.
    dir_ = fs::temp_directory_path() / ("ze_reach_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    Reachability::SetRouteFiles((dir_ / "route").string(), (dir_ / "ipv6_route").string());
  }
  void TearDown() override {
    if (savedEnv_) ::setenv("ZESTREL_OFFLINE", savedEnv_->c_str(), 1);
    else ::unsetenv("ZESTREL_OFFLINE");
    Reachability::SetForcedOffline(false);
    Reachability::SetRouteFiles("", "");
    fs::remove_all(dir_);
  }
  // nullopt leaves the file absent.
  void Routes(std::optional<std::string> v4, std::optional<std::string> v6) {
    fs::remove(dir_ / "route");
    fs::remove(dir_ / "ipv6_route");
    // The temporary stream closes at the end of the statement, so the text is written out before
    // any status is read.
    if (v4) std::ofstream(dir_ / "route") << *v4;
    if (v6) std::ofstream(dir_ / "ipv6_route") << *v6;
  }

  fs::path dir_;
  std::optional<std::string> savedEnv_;
};

TEST_F(ReachabilityTest, StatusFollowsTheRoutingTable) {
  const std::string loOnly4 = kV4Header + V4("lo", "0000007F", "0001");
  // What an interface that is up has even without any network configured.
  const std::string v6Always = V6("fe800000000000000000000000000000", "00000001", "eth0") +
                               V6("ff000000000000000000000000000000", "00000001", "wlan0") +
                               V6("fd000000000000000000000000000002", "80200001", "eth0") +
                               V6("00000000000000000000000000000001", "80200001", "lo") +
                               V6("00000000000000000000000000000000", "00200200", "lo");
  struct Case {
    const char* name;
    std::optional<std::string> v4, v6;
    Status expected;
  };
  // Flags are hex bits: 0003 counts, 0002 lacks the lowest bit and is not up, and 0201 is up but
  // rejects traffic. Mobile data is reported only when no other usable route exists: wwan0
  // followed by a wlan0 subnet route still gives ViaLocalArea.
  const Case cases[] = {
      {"no route files", std::nullopt, std::nullopt, Status::NotReachable},
      {"header only", std::string(kV4Header), std::string(), Status::NotReachable},
      {"loopback only", loOnly4, v6Always, Status::NotReachable},
      {"cable default route", loOnly4 + V4("eth0", "00000000", "0003"), std::nullopt,
       Status::ViaLocalArea},
      {"subnet route only", kV4Header + V4("wlp2s0", "0000A8C0", "0001"), std::nullopt,
       Status::ViaLocalArea},
      {"route not up", kV4Header + V4("eth0", "00000000", "0002"), v6Always,
       Status::NotReachable},
      {"reject route", kV4Header + V4("eth0", "00000000", "0201"), std::nullopt,
       Status::NotReachable},
      {"mobile data only", kV4Header + V4("wwan0", "00000000", "0003"), std::nullopt,
       Status::ViaCarrierData},
      {"mobile and wifi", kV4Header + V4("wwan0", "00000000", "0003") +
                              V4("wlan0", "0000A8C0", "0001"),
       std::nullopt, Status::ViaLocalArea},
      {"ipv6 global route", loOnly4,
       v6Always + V6("20010db8000000000000000000000000", "00000001", "wlan0"),
       Status::ViaLocalArea},
      {"ipv6 default route, no ipv4 file", std::nullopt,
       V6("00000000000000000000000000000000", "00000003", "eth0"), Status::ViaLocalArea},
      {"garbled lines", std::string(kV4Header) + "eth0\n\nnonsense here\teth0 zz\n",
       std::string("short line eth0\n"), Status::NotReachable},
  };
  // A long table: the good route comes after more than a read's worth of loopback routes,
  // and the last line has no line break.
  std::string longTable = kV4Header;
  // Each line is 47 bytes, so 200 of them put 9400 bytes ahead of the route that matters.
  for (int i = 0; i < 200; ++i) longTable += V4("lo", "0000007F", "0001");
  std::string lastUnbroken = V4("eth0", "00000000", "0003");
  lastUnbroken.pop_back();
  const Case more[] = {
      {"good route past a long table", longTable + V4("eth0", "00000000", "0003"), std::nullopt,
       Status::ViaLocalArea},
      {"last line without a break", kV4Header + lastUnbroken, std::nullopt, Status::ViaLocalArea},
      {"mobile route past a long table", longTable + V4("wwan0", "00000000", "0003"), std::nullopt,
       Status::ViaCarrierData},
  };
  // Both files change with each case, so a status remembered from an earlier one would fail here.
  for (const Case& c : more) {
    Routes(c.v4, c.v6);
    EXPECT_EQ(Reachability::GetStatus(), c.expected) << c.name;
  }
  for (const Case& c : cases) {
    Routes(c.v4, c.v6);
    EXPECT_EQ(Reachability::GetStatus(), c.expected) << c.name;
    EXPECT_EQ(Reachability::IsReachable(), c.expected != Status::NotReachable) << c.name;
  }
}

TEST_F(ReachabilityTest, ForcedOfflineWinsOverRoutes) {
  Routes(kV4Header + V4("eth0", "00000000", "0003"), std::nullopt);
  // Without a reachable start, the NotReachable check below would prove nothing.
  ASSERT_TRUE(Reachability::IsReachable());

  Reachability::SetForcedOffline(true);
  EXPECT_TRUE(Reachability::IsForcedOffline());
  EXPECT_EQ(Reachability::GetStatus(), Status::NotReachable);
  Reachability::SetForcedOffline(false);
  EXPECT_TRUE(Reachability::IsReachable());

  struct EnvCase {
    const char* value;
    bool offline;
  };
  // The switch stays off here, so the variable alone must be enough to force offline, and it has
  // to be read afresh on each call.
  for (const EnvCase& c : {EnvCase{"1", true}, EnvCase{"yes", true}, EnvCase{"TRUE", true},
                           EnvCase{"0", false}, EnvCase{"", false}, EnvCase{"off", false},
                           EnvCase{"No", false}}) {
    ::setenv("ZESTREL_OFFLINE", c.value, 1);
    EXPECT_EQ(Reachability::IsForcedOffline(), c.offline) << c.value;
    EXPECT_EQ(Reachability::IsReachable(), !c.offline) << c.value;
  }
}

}  // namespace
}  // namespace ze
