/*
 * Allocates coroutine frames from per-thread free lists and drives waiting routines. Each co_await
 * that has to wait records its wait in the promise; Ready tests that wait and Step resumes the
 * routine. A routine awaiting another holds it in child, so a started routine is a chain whose
 * innermost member alone decides when to go on. When that one ends, Step destroys it and resumes
 * its parent.
 */
#include "engine/time/Routine.h"

#include "engine/time/Time.h"

namespace ze {

using P = Routine::promise_type;

namespace {
constexpr std::size_t kGrain = 64, kClasses = 64;  // frames up to 4 KB are kept
struct FreeFrame {
  FreeFrame* next;
};
thread_local FreeFrame* freeFrames[kClasses] = {};
thread_local int freeCount[kClasses] = {};
std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }
constexpr std::size_t kPreparedClasses = 1024 / kGrain;
}  // namespace

void P::PrepareFrames(int count) {
  for (std::size_t c = 1; c <= kPreparedClasses; ++c)
    while (freeCount[c] < count) {
      auto* f = static_cast<FreeFrame*>(::operator new(c * kGrain));
      f->next = freeFrames[c];
      freeFrames[c] = f;
      ++freeCount[c];
    }
}

void* P::operator new(std::size_t size) {
  const std::size_t c = ClassOf(size);
  if (c >= kClasses) return ::operator new(size);
  if (FreeFrame* f = freeFrames[c]) {
    freeFrames[c] = f->next;
    --freeCount[c];
    return f;
  }
  // Allocates the full class size, since the block may later serve any frame of that class: 100
  // bytes takes 128.
  return ::operator new(c * kGrain);
}

void P::operator delete(void* frame, std::size_t size) noexcept {
  const std::size_t c = ClassOf(size);
  if (c >= kClasses) return ::operator delete(frame);
  auto* f = static_cast<FreeFrame*>(frame);
  f->next = freeFrames[c];
  freeFrames[c] = f;
  ++freeCount[c];
}

Routine::Await P::await_transform(WaitForSeconds w) {
  kind = WaitKind::Seconds;
  until = Time::time + w.seconds;
  frame = Time::frameCount;
  return {};
}

Routine::Await P::await_transform(WaitForSecondsRealtime w) {
  kind = WaitKind::Realtime;
  until = Time::unscaledTime + w.seconds;
  frame = Time::frameCount;
  return {};
}

Routine::Await P::await_transform(NextFrame) {
  kind = WaitKind::Frame;
  frame = Time::frameCount;
  return {};
}

Routine::Await P::await_transform(WaitUntil w) {
  kind = WaitKind::Condition;
  frame = Time::frameCount;
  condition = std::move(w.condition);
  return {};
}

Routine::Await P::await_transform(WaitWhile w) {
  kind = WaitKind::Condition;
  frame = Time::frameCount;
  condition = [c = std::move(w.condition)] { return !c(); };
  return {};
}

Routine::Await P::await_transform(Routine&& childRoutine) {
  Handle c = childRoutine.Release();
  if (!c) return {true};
  // Runs inside the parent's co_await, before the parent suspends; a child that ends here never
  // joins the chain.
  c.resume();
  if (c.promise().done) {
    DestroyChain(c);
    return {true};
  }
  kind = WaitKind::Child;
  child = c;
  return {};
}

void Routine::DestroyChain(Handle h) {
  while (h) {
    // Read before destroy, because the promise lives in the frame being freed.
    Handle next = h.promise().child;
    h.destroy();
    h = next;
  }
}

static P& Innermost(Routine::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h.promise();
}

bool Routine::Ready(Handle h) {
  const P& p = Innermost(h);
  // A finished routine also counts as ready, so done has to be tested before Step: resuming from
  // the final suspend is undefined.
  if (p.done) return true;
  const bool laterFrame = Time::frameCount > p.frame;
  switch (p.kind) {
    case WaitKind::None: return true;
    case WaitKind::Frame: return laterFrame;
    case WaitKind::Seconds: return laterFrame && Time::time >= p.until;
    case WaitKind::Realtime: return laterFrame && Time::unscaledTime >= p.until;
    case WaitKind::Condition: return laterFrame && p.condition && p.condition();
    case WaitKind::Child: return false;
  }
  return false;
}

void Routine::Step(Handle h) {
  // Find the innermost routine and its parent chain.
  Handle cur = h;
  Handle parent{};
  while (cur.promise().child) {
    parent = cur;
    cur = cur.promise().child;
  }
  // Cleared before resuming, because the body may set a new wait during resume and clearing
  // afterwards would wipe it.
  cur.promise().kind = WaitKind::None;
  cur.promise().condition = nullptr;
  cur.resume();
  // A finished child returns control to its parent in the same frame.
  while (parent && cur.promise().done) {
    cur.destroy();
    // Unlinked before the resume below, since the parent may await a new child and set this field.
    parent.promise().child = {};
    parent.promise().kind = WaitKind::None;
    cur = parent;
    parent = {};
    // Walks down from h to find who holds cur; at h itself parent stays empty and the loop ends,
    // leaving a finished h for the caller to destroy.
    for (Handle p = h; p && p != cur; p = p.promise().child) parent = p;
    cur.resume();
  }
}

}  // namespace ze
