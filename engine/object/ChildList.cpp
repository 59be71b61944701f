#include "engine/object/ChildList.h"

#include <atomic>
#include <new>
#include <thread>

namespace ze {
namespace {

constexpr size_t kEntry = sizeof(void*);
constexpr size_t kLargest = kEntry << (ChildBlocks::kClasses - 1);

// Plain storage, so it outlives every list that gives a block back at exit.
struct Kept {
  void* blocks[ChildBlocks::kClasses][ChildBlocks::kMostKept];
  int count[ChildBlocks::kClasses];
};
constinit Kept kept{};
std::atomic<std::thread::id> owner{};

bool Owner() { return owner.load(std::memory_order_relaxed) == std::this_thread::get_id(); }

int ClassOf(size_t bytes) {
  int c = 0;
  while ((kEntry << c) < bytes) ++c;
  return c;
}

}  // namespace

void ChildBlocks::TopUp() {
  std::thread::id none{};
  const std::thread::id me = std::this_thread::get_id();
  if (!owner.compare_exchange_strong(none, me) && none != me) return;
  for (int c = 0; c < kClasses; ++c)
    while (kept.count[c] < kStock) kept.blocks[c][kept.count[c]++] = ::operator new(kEntry << c);
}

int ChildBlocks::Kept(int sizeClass) { return Owner() ? kept.count[sizeClass] : 0; }

// Every block of a size class is made at the class's full size, whichever thread makes
// it, so any block can be kept by the owner once it is given back.
void* ChildBlocks::Take(size_t bytes) {
  if (bytes > kLargest) return ::operator new(bytes);
  const int c = ClassOf(bytes);
  if (Owner() && kept.count[c] > 0) return kept.blocks[c][--kept.count[c]];
  return ::operator new(kEntry << c);
}

void ChildBlocks::Give(void* p, size_t bytes) noexcept {
  if (!p) return;
  if (bytes <= kLargest && Owner()) {
    const int c = ClassOf(bytes);
    if (kept.count[c] < kMostKept) {
      kept.blocks[c][kept.count[c]++] = p;
      return;
    }
  }
  ::operator delete(p);
}

}  // namespace ze
