#pragma once
// A transform's children and a scene's roots grow as a level parents objects while it
// plays (a dish to its holder, a puff to a pan, a taken spare to its place). Their room
// comes from blocks kept per size, 1 to 64 entries in powers of two: a list that grows
// takes a kept block instead of asking the heap and gives its old block back, so the
// frame never waits on the allocator for it. The kept blocks are topped up between
// frames (`ChildBlocks::TopUp`), by the one thread that tops them up; any other thread,
// and any longer list, uses the heap as before.
#include <cstddef>
#include <vector>

namespace ze {

class Transform;

struct ChildBlocks {
  static constexpr int kClasses = 7;      // 1, 2, 4, ... 64 entries
  static constexpr int kStock = 16;       // topped up to this many of each size
  static constexpr int kMostKept = 64;    // blocks given back beyond this go to the heap
  // Fills every size up to kStock. The first thread to call it owns the kept blocks.
  static void TopUp();
  static int Kept(int sizeClass);  // blocks ready in a size (for tests)
  static void* Take(size_t bytes);
  static void Give(void* p, size_t bytes) noexcept;
};

template <class T>
struct ChildListAllocator {
  using value_type = T;
  ChildListAllocator() noexcept = default;
  template <class U>
  ChildListAllocator(const ChildListAllocator<U>&) noexcept {}
  T* allocate(size_t n) { return static_cast<T*>(ChildBlocks::Take(n * sizeof(T))); }
  void deallocate(T* p, size_t n) noexcept { ChildBlocks::Give(p, n * sizeof(T)); }
  friend bool operator==(ChildListAllocator, ChildListAllocator) noexcept { return true; }
};

using TransformList = std::vector<Transform*, ChildListAllocator<Transform*>>;

}  // namespace ze
