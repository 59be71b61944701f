#pragma once
// The one source of "what time is it" for game logic, so tests can fix and move it.
// Safe to read from any thread; tests set it from the main thread.
#include <chrono>

namespace ze {

class WallClock {
 public:
  using Clock = std::chrono::system_clock;

  // The system time, or the fixed time while one is set.
  static Clock::time_point Now();
  // Freezes the clock at t until UseSystem().
  static void SetFixed(Clock::time_point t);
  // Moves the fixed time by d (may be negative); does nothing while on system time.
  static void Advance(Clock::duration d);
  static void UseSystem();
  static bool IsFixed();

  // Now() in the process's local time zone as an OLE Automation date: days since
  // 1899-12-30 00:00 local time, the fraction being the time of day (millisecond precision).
  static double NowOADate();
};

}  // namespace ze
