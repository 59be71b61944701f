#pragma once
// Shared bits of the tween tests: a clean manager per test and a property that
// records what tweens write into it.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/sys/Log.h"
#include "engine/tween/TweenManager.h"

namespace ze {

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    TweenManager::KillAll();
  }
  void TearDown() override { TweenManager::KillAll(); }

  // Advances `frames` frames of `dt` seconds (scaled and unscaled alike).
  static void Step(int frames, float dt = 0.1f) {
    for (int i = 0; i < frames; ++i) TweenManager::Update(dt, dt);
  }
};

template <class T>
struct Prop {
  T value{};
  int sets = 0;
  explicit Prop(T v = T{}) : value(v) {}
  auto Get() {
    return [this] { return value; };
  }
  auto Set() {
    return [this](T v) {
      value = v;
      ++sets;
    };
  }
};

inline uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

}  // namespace ze
