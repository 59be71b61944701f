#pragma once
// Shared set-up of the online tests: a harness on an empty scene in a fresh data folder,
// a loopback web server, a routing table that counts as online, and small music files
// that carry the right magic (the recording audio device does not decode them).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "engine/net/LocalHttpServer.h"
#include "engine/net/WebRequest.h"
#include "platform/Reachability.h"
#include "support/Harness.h"

namespace ze::test {

// An Ogg Vorbis stream of `seconds` at 44.1 kHz as far as headers go: an identification
// page, filler carrying the tag, and a last page with the sample count.
inline std::string OggBody(const std::string& tag = "a", size_t size = 600, double seconds = 10) {
  auto page = [](uint64_t granule, const std::string& packet) {
    std::string p = "OggS";
    p += '\0';
    p += char(packet.empty() ? 4 : 2);
    for (int i = 0; i < 8; ++i) p += char((granule >> (8 * i)) & 0xff);
    p += std::string("\x2a\0\0\0", 4);  // stream serial
    p += std::string(8, '\0');            // page number and checksum
    p += char(packet.empty() ? 0 : 1);
    if (!packet.empty()) p += char(packet.size());
    return p + packet;
  };
  std::string ident = "\x01vorbis" + std::string(4, '\0') + "\x02" + std::string("\x44\xac\0\0", 4);
  ident.resize(30, '\0');
  std::string s = page(0, ident) + tag;
  const std::string last = page(uint64_t(seconds * 44100), "");
  while (s.size() + last.size() < size) s += char('a' + s.size() % 26);
  return s + last;
}

inline std::string Mp3Body(bool id3 = true) {
  std::string s = id3 ? std::string("ID3\x04\x00", 5) : std::string("\xFF\xFB\x90\x64", 4);
  s.resize(400, 'm');
  return s;
}

inline std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline LocalHttpServer::Response Reply(int status, std::string body, size_t sendBytes = std::string::npos,
                                       size_t chunkSize = 0, int chunkDelayMs = 0) {
  LocalHttpServer::Response r;
  r.status = status;
  r.body = std::move(body);
  r.sendBytes = sendBytes;
  r.chunkSize = chunkSize;
  r.chunkDelayMs = chunkDelayMs;
  return r;
}

// Points the reachability test at a routing table with a default route, in `dataDir`.
inline void GoOnline(const std::string& dataDir) {
  const std::filesystem::path route = std::filesystem::path(dataDir) / "route";
  std::ofstream(route) << "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
                          "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
  Reachability::SetRouteFiles(route.string(), (route.parent_path() / "none").string());
  Reachability::SetForcedOffline(false);
}

// Steps frames until the condition holds or `realSeconds` of wall time pass: the
// loopback answers arrive in real time, not in game time.
template <class Fn>
bool PumpRealTime(Harness& h, Fn condition, double realSeconds = 10) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    h.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return condition();
}

class OnlineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Start());
    Boot();
  }
  void TearDown() override {
    h.reset();
    WebRequest::CancelAllAndWait(3000);
    Reachability::SetForcedOffline(false);
    Reachability::SetRouteFiles("", "");
    server.Stop();
  }
  // A fresh harness (and data folder) on an empty scene, online.
  void Boot(Harness::Options o = {}) {
    h.reset();
    h = std::make_unique<Harness>(o);
    GoOnline(h->dataDir());
  }
  template <class Fn>
  bool Pump(Fn condition, double realSeconds = 10) {
    return PumpRealTime(*h, condition, realSeconds);
  }

  LocalHttpServer server;
  std::unique_ptr<Harness> h;
};

}  // namespace ze::test
