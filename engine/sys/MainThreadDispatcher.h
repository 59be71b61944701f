#pragma once
// Work posted from any thread runs on the main thread, once per frame, in arrival order.
// The engine calls RunPending() once per frame; tests may call it directly.
#include <cstddef>
#include <functional>

namespace ze {

class MainThreadDispatcher {
 public:
  // Any thread. Empty work is ignored.
  static void Post(std::function<void()> work);
  // Main thread. Runs everything posted before the call, in arrival order; work posted while
  // running (from any thread, including the work itself) waits for the next call. A nested
  // call from inside running work does nothing.
  static void RunPending();
  // Drops work not yet started (scene teardown, tests); work already running finishes.
  static void Clear();
  // Work waiting for the next RunPending().
  static size_t PendingCount();
};

}  // namespace ze
