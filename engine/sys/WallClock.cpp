/*
 * Answers with system time or, while the fixed flag is set, with a tick count held in an atomic,
 * so readers take no mutex.
 */
#include "engine/sys/WallClock.h"

#include <atomic>

#include "engine/sys/DateTime.h"

namespace ze {
namespace {
std::atomic<bool> g_fixed{false};
std::atomic<WallClock::Clock::rep> g_fixedTicks{0};
}  // namespace

WallClock::Clock::time_point WallClock::Now() {
  if (g_fixed.load(std::memory_order_acquire))
    return Clock::time_point(Clock::duration(g_fixedTicks.load(std::memory_order_relaxed)));
  return Clock::now();
}

void WallClock::SetFixed(Clock::time_point t) {
  // Ticks are stored before the flag is released, so a reader that sees the flag set by this call
  // also sees its ticks.
  g_fixedTicks.store(t.time_since_epoch().count(), std::memory_order_relaxed);
  g_fixed.store(true, std::memory_order_release);
}

void WallClock::Advance(Clock::duration d) {
  if (g_fixed.load(std::memory_order_acquire)) g_fixedTicks.fetch_add(d.count());
}

void WallClock::UseSystem() { g_fixed.store(false, std::memory_order_release); }

bool WallClock::IsFixed() { return g_fixed.load(std::memory_order_acquire); }

double WallClock::NowOADate() { return DateTime::FromTimePoint(Now()).ToOADate(); }

}  // namespace ze
