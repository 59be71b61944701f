#pragma once
// SQLite's memory from size-class free lists (one set per thread, taken without a lock)
// instead of malloc, so a warm connection's statements and commits reuse blocks rather
// than reach the C library every time. Blocks up to 256 KiB are never handed back to
// malloc: the lists keep about what SQLite held at its peak. Installed before SQLite starts, from the one place below (the preference store's
// start-up); a process that started SQLite earlier keeps SQLite's own allocator. Any thread.
// Sanitizer builds leave SQLite on malloc, so the checker still sees its blocks.
namespace ze {

struct SqliteHeap {
  // True when SQLite uses these lists (also when an earlier call installed them).
  static bool Install();
  // Blocks taken from malloc so far; stays flat once SQLite's working set is warm.
  static long BlocksFromMalloc();
};

}  // namespace ze
