#pragma once
// Shared set-up of the advertisement and analytics tests: a harness on an empty scene, the
// facade's and bridge's process-wide state as at start, a network route that does not depend
// on the machine, and a local host to attach.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/sys/MainThreadDispatcher.h"
#include "game/online/AdsController.h"
#include "game/online/AdsUlvane.h"
#include "game/online/LogEventController.h"
#include "platform/AnalyticsSink.h"
#include "platform/LocalAdHost.h"
#include "platform/Reachability.h"
#include "support/Harness.h"

namespace ze::test {

inline void ResetAdsState() {
  MainThreadDispatcher::Clear();
  AdsUlvane::Reset();
  AdHost::Attach(nullptr);
  AdsController::_heightBanner = 0;
  AdsController::interstitialReady = false;
  AdsController::interstitialTimer = AdsController::kFirstDelay;
#ifndef NDEBUG
  AdsController::TEST = false;
#endif
  LogEventController::ClearSent();
  LogEventController::gamesThisSession = 0;
  AnalyticsSink::Clear();
}

// A default route on a made-up interface, so hosts count as online on any machine.
class OnlineRoutes {
 public:
  OnlineRoutes() {
    dir_ = std::filesystem::temp_directory_path() / ("ze_routes_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / "route") << "Iface\tDestination\tGateway\tFlags\n"
                                     "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
    Reachability::SetRouteFiles((dir_ / "route").string(), (dir_ / "none").string());
    Reachability::SetForcedOffline(false);
  }
  ~OnlineRoutes() {
    Reachability::SetRouteFiles("", "");
    Reachability::SetForcedOffline(false);
    std::filesystem::remove_all(dir_);
  }

 private:
  std::filesystem::path dir_;
};

// Frames in real time (the local host's video runs on a real clock) until the condition
// holds or the seconds are over.
template <class Fn>
bool RunRealUntil(Harness& h, Fn condition, double maxSeconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    h.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return condition();
}

class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAdsState();
    h = std::make_unique<Harness>();
  }
  void TearDown() override {
    if (host) host->Stop();
    h.reset();
    ResetAdsState();
  }
  // A local host as the process's host, known to the bridge.
  LocalAdHost& Attach(LocalAdHost::Outcome outcome, float videoSeconds = 0.01f) {
    if (host) host->Stop();
    host = LocalAdHost::Install(outcome);
    host->SetVideoSeconds(videoSeconds);
    AdsUlvane::Ensure();
    AdsUlvane::activity = host;
    return *host;
  }
  // Until the host's thread is done (a playing video included), then the frame that runs
  // the callbacks on the main thread.
  void Settle() {
    if (host)
      for (;;) {
        host->WaitIdle();
        if (host->PlayingSecondsLeft() < 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    h->Step();
  }

  OnlineRoutes routes;
  std::unique_ptr<Harness> h;
  std::shared_ptr<LocalAdHost> host;
};

}  // namespace ze::test
