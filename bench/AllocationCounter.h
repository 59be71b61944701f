#pragma once
// Counts heap allocations of the benchmark program, so a bench can show that a
// steady frame does not allocate. Include from exactly one source of a program:
// it replaces the global allocation functions.
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long> allocations{0};
inline long Allocations() { return allocations.load(std::memory_order_relaxed); }
}  // namespace bench

// The replacements pair malloc with free; GCC cannot see that pairing.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
