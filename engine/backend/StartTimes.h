#pragma once
// With ZESTREL_START_TIMES set, each start-up step writes one line to stderr with the wall
// milliseconds since the first mark (the start of RunApp) and the process's CPU so far, so
// a slow start can be read off a run.
#include <ctime>
#include <cstdio>
#include <cstdlib>

namespace ze {

inline void StartMark(const char* step) {
  static const bool on = std::getenv("ZESTREL_START_TIMES") != nullptr;
  if (!on) return;
  // The process CPU clock counts from exec: the loader and static constructors are in it.
  timespec now{}, cpu{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  static const timespec first = now;
  const double wall = double(now.tv_sec - first.tv_sec) * 1e3 + double(now.tv_nsec - first.tv_nsec) / 1e6;
  const double cpuMs = double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6;
  std::fprintf(stderr, "[start] %8.2f ms wall since first mark, %8.2f ms cpu: %s\n", wall, cpuMs, step);
}

}  // namespace ze
