#include "engine/prefs/SqliteHeap.h"

#include <sqlite3.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace ze {
namespace {

// Classes step by a quarter of a power of two from 16 bytes up to 256 KiB; a bigger block
// goes straight to malloc and back. Each block carries its class in an 8-byte header
// (SQLite asks for 8-byte alignment).
constexpr size_t kHeader = 8;
constexpr int kClasses = 4 * (18 - 4) + 1;
constexpr uint64_t kDirect = ~uint64_t(0);

constexpr size_t ClassSize(int c) {
  const int octave = 4 + c / 4;
  return (size_t(1) << octave) + (size_t(c % 4) << (octave - 2));
}
constexpr size_t kLargest = ClassSize(kClasses - 1);

int ClassOf(size_t n) {
  if (n <= 16) return 0;
  const int octave = 63 - __builtin_clzll(uint64_t(n - 1));  // 2^octave < n <= 2^(octave+1)
  int c = (octave - 4) * 4;
  while (ClassSize(c) < n) ++c;
  return c;
}

struct FreeBlock {
  FreeBlock* next;
};

// Blocks left by threads that ended, for any thread to take before it goes to malloc.
struct Heap {
  std::mutex mutex;
  FreeBlock* free[kClasses] = {};
  std::atomic<long> fromMalloc{0};
};

Heap& H() {
  static Heap* heap = new Heap;  // outlives every static that closes a database
  return *heap;
}

// Each thread's own lists, so taking and giving back a block takes no lock. A block freed
// on another thread than the one that took it joins the freeing thread's lists. A thread's
// lists go to the shared ones when it ends; what it frees after that (the main thread
// closing databases from static destructors) goes there directly.
struct Lists {
  FreeBlock* free[kClasses] = {};
  bool ended = false;
  ~Lists() {
    ended = true;
    Heap& h = H();
    std::lock_guard lock(h.mutex);
    for (int c = 0; c < kClasses; ++c)
      while (FreeBlock* b = free[c]) {
        free[c] = b->next;
        b->next = h.free[c];
        h.free[c] = b;
      }
  }
};
thread_local Lists lists;

uint64_t& Tag(void* block) { return *static_cast<uint64_t*>(block); }

void* Malloc(int n) {
  if (n <= 0) return nullptr;
  size_t want = size_t(n);
  Heap& h = H();
  if (want > kLargest) {
    want = (want + 7) & ~size_t(7);
    void* b = std::malloc(kHeader + want);
    if (!b) return nullptr;
    h.fromMalloc.fetch_add(1, std::memory_order_relaxed);
    Tag(b) = kDirect - want;  // direct blocks keep their size below the marker
    return static_cast<char*>(b) + kHeader;
  }
  const int c = ClassOf(want);
  FreeBlock* b = lists.free[c];
  if (!b) {
    std::lock_guard lock(h.mutex);
    if ((b = h.free[c])) h.free[c] = b->next;
  } else {
    lists.free[c] = b->next;
  }
  if (b) {
    Tag(b) = uint64_t(c);
    return reinterpret_cast<char*>(b) + kHeader;
  }
  void* fresh = std::malloc(kHeader + ClassSize(c));
  if (!fresh) return nullptr;
  h.fromMalloc.fetch_add(1, std::memory_order_relaxed);
  Tag(fresh) = uint64_t(c);
  return static_cast<char*>(fresh) + kHeader;
}

int Size(void* p) {
  if (!p) return 0;
  const uint64_t tag = Tag(static_cast<char*>(p) - kHeader);
  return int(tag < uint64_t(kClasses) ? ClassSize(int(tag)) : size_t(kDirect - tag));
}

void Free(void* p) {
  if (!p) return;
  void* b = static_cast<char*>(p) - kHeader;
  const uint64_t tag = Tag(b);
  if (tag >= uint64_t(kClasses)) {
    std::free(b);
    return;
  }
  auto* f = static_cast<FreeBlock*>(b);
  if (lists.ended) {
    Heap& h = H();
    std::lock_guard lock(h.mutex);
    f->next = h.free[tag];
    h.free[tag] = f;
    return;
  }
  f->next = lists.free[tag];
  lists.free[tag] = f;
}

void* Realloc(void* p, int n) {
  if (!p) return Malloc(n);
  const int have = Size(p);
  if (n <= have && Tag(static_cast<char*>(p) - kHeader) < uint64_t(kClasses)) return p;
  void* q = Malloc(n);
  if (!q) return nullptr;
  std::memcpy(q, p, size_t(have < n ? have : n));
  Free(p);
  return q;
}

int Roundup(int n) { return size_t(n) > kLargest ? (n + 7) & ~7 : int(ClassSize(ClassOf(size_t(n)))); }
int Init(void*) { return SQLITE_OK; }
void Shutdown(void*) {}

}  // namespace

bool SqliteHeap::Install() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return false;
#else
  static const bool installed = [] {
    static const sqlite3_mem_methods methods{Malloc, Free, Realloc, Size, Roundup, Init, Shutdown, nullptr};
    // SQLite's own memory figures would take a second lock around every call; the lists'
    // lock is enough, and nothing here reads those figures.
    return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK &&
           sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
  }();
  return installed;
#endif
}

long SqliteHeap::BlocksFromMalloc() { return H().fromMalloc.load(std::memory_order_relaxed); }

}  // namespace ze
