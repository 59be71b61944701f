#pragma once
// Counts heap allocations of the benchmark program, so a bench can show that a frame does
// not allocate. The count is taken at the C library's level, so allocations made inside
// SQLite, SDL or the C++ library count as well as operator new (which comes here too).
// Include from exactly one source of a program: it replaces the allocation functions.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);
}

namespace bench {
inline std::atomic<long> allocations{0};
inline long Allocations() { return allocations.load(std::memory_order_relaxed); }
inline void Count() { allocations.fetch_add(1, std::memory_order_relaxed); }
}  // namespace bench

extern "C" {
void* malloc(size_t n) {
  bench::Count();
  return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) {
  bench::Count();
  return __libc_calloc(n, size);
}
void* realloc(void* p, size_t n) {
  bench::Count();
  return __libc_realloc(p, n);
}
void free(void* p) { __libc_free(p); }
void* memalign(size_t align, size_t n) {
  bench::Count();
  return __libc_memalign(align, n);
}
void* aligned_alloc(size_t align, size_t n) { return memalign(align, n); }
int posix_memalign(void** out, size_t align, size_t n) {
  void* p = memalign(align, n);
  if (!p) return 12;  // ENOMEM
  *out = p;
  return 0;
}
}

// The replacements pair malloc with free; GCC cannot see that pairing.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
