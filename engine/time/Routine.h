#pragma once
// Routines: C++20 coroutines owned by a component.
//   Routine Blink() { while (true) { Toggle(); co_await WaitForSeconds(0.5f); } }
//   StartCoroutine(Blink());
// StartCoroutine runs the body at once up to its first co_await. A waiting routine
// resumes in a later frame's routine pass, never in the frame it suspended in.
// Awaitables: WaitForSeconds (scaled), WaitForSecondsRealtime, NextFrame,
// WaitUntil / WaitWhile (a condition), anything with isDone() (scene loads, web
// requests) by shared_ptr, and another Routine (runs it and waits until it ends).
#include <coroutine>
#include <exception>
#include <functional>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace ze {

struct WaitForSeconds { float seconds; };
struct WaitForSecondsRealtime { float seconds; };
struct NextFrame {};
struct WaitUntil { std::function<bool()> condition; };
struct WaitWhile { std::function<bool()> condition; };

// Suspends unless the wait is already over (a child that ended at once).
struct RoutineAwait {
  bool ready = false;
  bool await_ready() const noexcept { return ready; }
  void await_suspend(std::coroutine_handle<>) const noexcept {}
  void await_resume() const noexcept {}
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class WaitKind { None, Frame, Seconds, Realtime, Condition, Child };

  using Await = RoutineAwait;

  struct promise_type {
    WaitKind kind = WaitKind::None;
    double until = 0;
    long frame = 0;
    std::function<bool()> condition;
    Handle child;     // a routine awaited by this one
    bool done = false;

    // Frames come from kept blocks by size, so starting a routine costs no allocation
    // once one of its size has ended.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
    // Keeps at least `count` blocks of every size up to 1 KB ahead, so that the routines
    // a level starts (several of a kind alive at once) take kept blocks.
    static void PrepareFrames(int count);

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { done = true; return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    Await await_transform(WaitForSeconds w);
    Await await_transform(WaitForSecondsRealtime w);
    Await await_transform(NextFrame);
    Await await_transform(WaitUntil w);
    Await await_transform(WaitWhile w);
    // Starts the child at once; the parent goes on when it ends (at once if it
    // ends without waiting).
    Await await_transform(Routine&& child);
    template <class Op>
    auto await_transform(std::shared_ptr<Op> op) -> decltype(op->isDone(), Await{}) {
      return await_transform(WaitUntil{[op] { return op->isDone(); }});
    }
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { Destroy(); h_ = std::exchange(o.h_, {}); }
    return *this;
  }
  ~Routine() { Destroy(); }
  Handle Release() { return std::exchange(h_, {}); }
  // Runs the body up to its first wait (or its end); used for children and by the runner.
  static void DestroyChain(Handle h);
  // True when the innermost routine's wait is over at the current Time.
  static bool Ready(Handle h);
  // Resumes the innermost routine; finished children hand back to their parent at once.
  static void Step(Handle h);
  bool Valid() const { return bool(h_); }

 private:
  void Destroy() { if (h_) h_.destroy(); h_ = {}; }
  Handle h_;
};

// Identifies a started routine; stale handles are harmless.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace ze
