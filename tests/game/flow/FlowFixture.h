#pragma once
// Shared set-up of the level-flow tests: the flow's process-wide state back to a fresh
// start, a booted scene, and small readers.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "support/Harness.h"

namespace ze::test {

// Static state of the level flow and the pieces it reads, as at program start.
void ResetFlowState();

class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetFlowState(); }
  void TearDown() override {
    h.reset();
    ResetFlowState();
  }
  // A fresh harness (the old one goes first: its teardown resets the world).
  void Boot(const std::string& scene = "", Harness::Options o = {}) {
    h.reset();
    o.scene = scene;
    h = std::make_unique<Harness>(o);
  }
  // Loads a scene into the running harness and steps one frame.
  void Load(const std::string& scene);
  // Moves the wall clock (the harness's frames move it too).
  static void MoveClock(double seconds);
  // Steps until `name` is the active scene (or `seconds` pass).
  bool RunUntilScene(const std::string& name, float seconds = 10) {
    return h->RunUntil([&] { return h->ActiveSceneName() == name; }, seconds);
  }
  // Writes a PNG of the current frame when ZESTREL_SHOTS names a folder.
  void Shot(const std::string& name);
  // A save that reached `level` (with `stars` on it when given), then the start-up scene and
  // the menu's play button, to the map.
  void ToTheMap(int level, int stars = 0);
  // With whatever the save holds: the start-up scene, the menu's play button, then `settle`
  // seconds on the map.
  void StartToTheMap(float settle = 0.5f);

  std::unique_ptr<Harness> h;
};

}  // namespace ze::test
