/*
 * Each call resolves the index and generation pair to a live pool node and reads or edits that
 * node in place, so a handle whose tween has ended falls through to a zero result or no change.
 * The guards at the top refuse settings that no longer fit the node's state and log why. From and
 * SetRelative share start, end and change and can come in either order before the start. Kill and
 * Complete hand over to TweenManager.
 */
#include "engine/tween/TweenHandle.h"

#include <string>

#include "engine/sys/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"

namespace ze {
namespace {

// The guards return true when the call must be refused, having already logged it. They take a
// reference, so callers test the node for null first.
bool Nested(const TweenNode& n, const char* what) {
  if (n.parent == TweenNode::kNone) return false;
  Log::Warning(std::string("Tween: ") + what + " ignored on a tween inside a sequence");
  return true;
}

bool AlreadyStarted(const TweenNode& n, const char* what) {
  if (!n.started) return false;
  Log::Warning(std::string("Tween: ") + what + " ignored after the tween started");
  return true;
}

bool IsSequence(const TweenNode& n, const char* what) {
  if (n.kind != TweenKind::Sequence) return false;
  Log::Warning(std::string("Tween: ") + what + " does not apply to a sequence");
  return true;
}

}  // namespace

bool TweenHandle::IsActive() const { return TweenManager::Resolve(index_, gen_) != nullptr; }

bool TweenHandle::IsPlaying() const {
  const TweenNode* n = TweenManager::Resolve(index_, gen_);
  if (!n) return false;
  if (n->parent != TweenNode::kNone) return !TweenManager::NodeAt(n->parent).paused;
  return !n->paused;
}

float TweenHandle::Elapsed() const {
  const TweenNode* n = TweenManager::Resolve(index_, gen_);
  if (!n) return 0.f;
  // seqPos is -1 until the playhead gets past the child's delay, and again after a rewind; that
  // reads as 0 here.
  if (n->parent != TweenNode::kNone) return n->seqPos > 0 ? static_cast<float>(n->seqPos) : 0.f;
  return static_cast<float>(n->elapsed);
}

float TweenHandle::Duration() const {
  const TweenNode* n = TweenManager::Resolve(index_, gen_);
  return n ? n->duration : 0.f;
}

uint64_t TweenHandle::Owner() const {
  const TweenNode* n = TweenManager::Resolve(index_, gen_);
  return n ? n->owner : 0;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (TweenNode* n = TweenManager::Resolve(index_, gen_); n && !IsSequence(*n, "SetEase")) n->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetEase(std::string_view name) {
  if (auto ease = EaseFromName(name)) return SetEase(*ease);
  Log::Warning("Tween: unknown ease \"" + std::string(name) + "\"");
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  // A sequence has laid out its tweens by their delay and loops when they were added.
  TweenNode* n = TweenManager::Resolve(index_, gen_);
  if (n && !Nested(*n, "SetDelay") && !AlreadyStarted(*n, "SetDelay")) n->delay = seconds > 0.f ? seconds : 0.f;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (TweenNode* n = TweenManager::Resolve(index_, gen_); n && !Nested(*n, "SetLoops")) {
    // For example 0 becomes 1, -5 becomes -1 and 3 stays 3; PlaySpan treats a negative count as
    // endless.
    n->loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    n->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
  TweenNode* n = TweenManager::Resolve(index_, gen_);
  if (!n || IsSequence(*n, "SetRelative") || n->kind != TweenKind::Value || n->started) return *this;
  n->relative = relative;
  if (n->fromApplied) {
    // From() already jumped to its start; move that start to match.
    TweenManager::Scope scope;
    // end still holds the value From() read before its jump, so the getter must not be asked
    // again. With end 10 and input 3, relative gives start 13 and change -3; absolute gives start
    // 3 and change 7.
    for (int i = 0; i < n->dims; ++i) {
      n->start[i] = relative ? n->end[i] + n->input[i] : n->input[i];
      n->change[i] = n->end[i] - n->start[i];
    }
    n->set(n->start);
  }
  return *this;
}

TweenHandle& TweenHandle::From() {
  TweenNode* n = TweenManager::Resolve(index_, gen_);
  if (!n || IsSequence(*n, "From") || AlreadyStarted(*n, "From")) return *this;
  if (n->fromApplied) {
    Log::Warning("Tween: From called twice");
    return *this;
  }
  if (n->kind != TweenKind::Value) {
    Log::Warning("Tween: From applies to value tweens only");
    return *this;
  }
  // The setter is user code and may end this tween; the scope keeps the node from being freed and
  // reused until it returns.
  TweenManager::Scope scope;
  // Stops StartNode and ForwardChild from calling Capture, which would read the already moved
  // value as the start and turn the input back into the end.
  n->captured = true;
  n->fromApplied = true;
  if (n->get) n->get(n->end);
  for (int i = 0; i < n->dims; ++i) {
    n->start[i] = n->relative ? n->end[i] + n->input[i] : n->input[i];
    n->change[i] = n->end[i] - n->start[i];
  }
  n->set(n->start);
  return *this;
}

TweenHandle& TweenHandle::FromValue(int dims, const float* value) {
  TweenNode* n = TweenManager::Resolve(index_, gen_);
  if (!n) return *this;
  if (n->dims != dims || n->kind != TweenKind::Value) {
    Log::Warning("Tween: From value does not match the tween's value type");
    return *this;
  }
  // A refused call must leave input as it was, since a later SetRelative computes the start from
  // it.
  if (AlreadyStarted(*n, "From") || n->fromApplied) return From();
  for (int i = 0; i < dims; ++i) n->input[i] = value[i];
  return From();
}

TweenHandle& TweenHandle::From(float value) { return FromValue(1, &value); }

TweenHandle& TweenHandle::From(Vector2 value) {
  const float v[2] = {value.x, value.y};
  return FromValue(2, v);
}

TweenHandle& TweenHandle::From(Vector3 value) {
  const float v[3] = {value.x, value.y, value.z};
  return FromValue(3, v);
}

TweenHandle& TweenHandle::From(Color value) {
  const float v[4] = {value.r, value.g, value.b, value.a};
  return FromValue(4, v);
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
  if (TweenNode* n = TweenManager::Resolve(index_, gen_)) n->unscaled = unscaled;
  return *this;
}

TweenHandle& TweenHandle::OnComplete(TweenCallback fn) {
  if (TweenNode* n = TweenManager::Resolve(index_, gen_)) n->onComplete = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(TweenCallback fn) {
  if (TweenNode* n = TweenManager::Resolve(index_, gen_)) {
    n->onUpdate = std::move(fn);
    // Advance tests this flag on each frame instead of the callable, so the two must change
    // together; an empty fn clears it.
    n->hasOnUpdate = bool(n->onUpdate);
  }
  return *this;
}

TweenHandle& TweenHandle::OnKill(TweenCallback fn) {
  if (TweenNode* n = TweenManager::Resolve(index_, gen_)) n->onKill = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::Pause() {
  if (TweenNode* n = TweenManager::Resolve(index_, gen_); n && !Nested(*n, "Pause")) n->paused = true;
  return *this;
}

TweenHandle& TweenHandle::Play() {
  if (TweenNode* n = TweenManager::Resolve(index_, gen_); n && !Nested(*n, "Play")) n->paused = false;
  return *this;
}

void TweenHandle::Kill(bool complete) {
  if (complete) return Complete();
  TweenNode* n = TweenManager::Resolve(index_, gen_);
  if (!n || Nested(*n, "Kill")) return;
  // OnKill may run user code; when the outermost scope closes, the node is freed and n must not be
  // used.
  TweenManager::Scope scope;
  TweenManager::KillNode(index_, false);
}

void TweenHandle::Complete() {
  TweenNode* n = TweenManager::Resolve(index_, gen_);
  if (!n || Nested(*n, "Complete")) return;
  TweenManager::Scope scope;
  // A tween still waiting out its delay is started first, so its start and end are captured before
  // it jumps.
  TweenManager::CompleteNode(index_);
}

}  // namespace ze
