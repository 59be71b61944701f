#pragma once
// Delayed calls by name on a component (Invoke / InvokeRepeating). Calls keep
// running while their object is hidden and die with it. Due calls of a frame run
// in order of due time, then of scheduling. A call scheduled while the pass runs
// waits for the next frame.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ze {

class Component;

class Scheduler {
 public:
  Scheduler();
  void Add(Component* owner, std::string_view name, float delay, float period, std::function<void()> fn,
           bool unscaled);
  bool IsPending(const Component* owner, std::string_view name) const;
  bool IsPending(const Component* owner) const;
  void Cancel(const Component* owner, std::string_view name);
  void CancelAll(const Component* owner);
  // Runs what is due at the current Time (scaled and unscaled).
  void Run();
  void Clear();
  size_t PendingCount() const;

 private:
  struct Call {
    Component* owner = nullptr;
    uint64_t ownerId = 0;
    // A short name is copied into the call; a longer one is kept in the names table. Either
    // way scheduling allocates nothing once a name is known, and the short ones, which are
    // nearly all, touch no table.
    struct Name {
      const char* far = nullptr;
      uint32_t size = 0;
      char near[20];
      void Set(std::string_view s);
      std::string_view view() const { return {far ? far : near, size}; }
    } name;
    double due = 0;
    float period = -1;  // < 0: one shot
    bool unscaled = false;
    bool dead = false;
    uint64_t seq = 0;
    std::function<void()> fn;
  };
  void Compact();
  static std::string_view Intern(std::string_view name);
  // By index while a pass runs (calls scheduled meanwhile are appended and compaction
  // waits for the pass to end); its room is kept, so steady play allocates nothing.
  std::vector<Call> calls_;
  std::vector<size_t> due_;
  uint64_t seq_ = 0;
  bool running_ = false;
  bool needCompact_ = false;
};

}  // namespace ze
