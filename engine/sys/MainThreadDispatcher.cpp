#include "engine/sys/MainThreadDispatcher.h"

#include <mutex>
#include <vector>

namespace ze {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
// Swapped with g_queue each frame, so steady frames reuse both buffers without allocating.
std::vector<std::function<void()>> g_running;
bool g_inRun = false;  // main thread only
}  // namespace

void MainThreadDispatcher::Post(std::function<void()> work) {
  if (!work) return;
  std::lock_guard lock(g_mutex);
  g_queue.push_back(std::move(work));
}

void MainThreadDispatcher::RunPending() {
  if (g_inRun) return;
  {
    std::lock_guard lock(g_mutex);
    if (g_queue.empty()) return;
    g_running.swap(g_queue);
  }
  g_inRun = true;
  for (auto& w : g_running) w();
  g_running.clear();
  g_inRun = false;
}

void MainThreadDispatcher::Clear() {
  std::lock_guard lock(g_mutex);
  g_queue.clear();
}

size_t MainThreadDispatcher::PendingCount() {
  std::lock_guard lock(g_mutex);
  return g_queue.size();
}

}  // namespace ze
