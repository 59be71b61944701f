#pragma once
// Counts heap allocations of the benchmark program, so a bench can show that a frame does
// not allocate. The count is taken at the C library's level, so allocations made inside
// SQLite, SDL or the C++ library count as well as operator new (which comes here too).
// Include from exactly one source of a program: it replaces the allocation functions.
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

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
// The calling thread's share of the count, to tell the main thread's from the others'.
inline thread_local long threadAllocations = 0;
inline long ThreadAllocations() { return threadAllocations; }

// Where measured frames allocate: with ZESTREL_ALLOC_SITES set, each allocation made while
// a frame is measured (see Measure in FrameStats.h) records its call stack, and the
// program prints the stacks by count as it ends, as file+offset lines for addr2line.
namespace sites {
constexpr int kDepth = 14, kSlots = 4096;
struct Site {
  void* stack[kDepth];
  int depth;
  long count;
};
inline Site table[kSlots];
inline bool enabled = false;
inline std::atomic<bool> watching{false};
inline thread_local bool inside = false;

inline void Record() {
  if (inside) return;
  inside = true;
  void* st[kDepth + 2];
  int n = backtrace(st, kDepth + 2) - 2;
  if (n > 0) {
    size_t h = 1469598103934665603ull;
    for (int i = 0; i < n; ++i) h = (h ^ reinterpret_cast<size_t>(st[i + 2])) * 1099511628211ull;
    for (size_t k = 0; k < kSlots; ++k) {
      Site& s = table[(h + k) % kSlots];
      if (s.count && s.depth == n && std::equal(st + 2, st + 2 + n, s.stack)) {
        ++s.count;
        break;
      }
      if (!s.count) {
        std::copy(st + 2, st + 2 + n, s.stack);
        s.depth = n;
        s.count = 1;
        break;
      }
    }
  }
  inside = false;
}

inline void Print() {
  std::vector<Site*> all;
  for (Site& s : table)
    if (s.count) all.push_back(&s);
  std::sort(all.begin(), all.end(), [](Site* a, Site* b) { return a->count > b->count; });
  for (Site* s : all) {
    std::fprintf(stderr, "== %ld allocations\n", s->count);
    for (int i = 0; i < s->depth; ++i) {
      Dl_info info{};
      if (dladdr(s->stack[i], &info) && info.dli_fname)
        std::fprintf(stderr, "  %s+0x%lx\n", info.dli_fname,
                     long(reinterpret_cast<char*>(s->stack[i]) - static_cast<char*>(info.dli_fbase)) - 1);
    }
  }
}

inline const bool started = [] {
  if (!std::getenv("ZESTREL_ALLOC_SITES")) return false;
  void* prime[2];
  backtrace(prime, 2);  // loads the unwinder before any frame is watched
  enabled = true;
  std::atexit(Print);
  return true;
}();
}  // namespace sites

inline void WatchFrame(bool on) { sites::watching = on && sites::enabled; }

inline void Count() {
  allocations.fetch_add(1, std::memory_order_relaxed);
  ++threadAllocations;
  if (sites::watching.load(std::memory_order_relaxed)) sites::Record();
}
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
