#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/sys/Log.h"
#include "engine/tween/TweenNode.h"

namespace ze {
namespace {

constexpr uint32_t kChunkBits = 6;
constexpr uint32_t kChunkSize = 1u << kChunkBits;
constexpr uint32_t kNone = TweenNode::kNone;

// Nodes live in fixed chunks so their addresses stay put while callbacks start
// new tweens and the pool grows.
struct Pool {
  std::vector<std::unique_ptr<TweenNode[]>> chunks;
  std::vector<uint32_t> free;
  // Top-level tweens and sequences in creation order. Tweens moved into a
  // sequence and dead nodes are dropped at the next compaction.
  std::vector<uint32_t> active;
  // Empty timelines with room kept, handed to new sequences.
  std::vector<std::vector<TweenNode::Entry>> timelines;
  int depth = 0;
  // Started tweens by a hash of owner and key, counted until their storage is freed: a
  // starting tween whose slot is empty has nothing to replace and skips the search.
  static constexpr uint32_t kKeySlots = 1024;
  uint32_t startedKeys[kKeySlots] = {};
  // Owner and key of each counted node by index (zero when not counted), so the search
  // reads a small table instead of every active node.
  struct Started {
    uint64_t owner = 0;
    uint32_t key = 0;
  };
  std::vector<Started> started;
};

// Constant-initialised, so it is there before any other static code could start a tween
// and goes after it at exit; reaching it costs no first-use check.
constinit Pool pool;
inline Pool& P() { return pool; }

TweenNode& Node(uint32_t index) { return P().chunks[index >> kChunkBits][index & (kChunkSize - 1)]; }

uint32_t KeySlot(const TweenNode& n) {
  const uint64_t h = (n.owner ^ (uint64_t(n.key) << 32) ^ n.key) * 0x9E3779B97F4A7C15ull;
  return uint32_t(h >> 54) & (Pool::kKeySlots - 1);
}

bool IsAlive(const TweenNode& n) { return n.state == TweenState::Alive; }
bool IsTopLevel(const TweenNode& n) { return IsAlive(n) && n.parent == kNone; }

// Runs a one-shot callback. It is moved out of its slot first, since it may set a
// new one or end the tween that holds it.
void CallOnce(TweenCallback& slot) {
  if (!slot) return;
  TweenCallback fn = std::move(slot);
  fn();
}

bool InvolvesOwner(const TweenNode& n, uint64_t owner) {
  if (n.owner == owner) return true;
  if (n.kind != TweenKind::Sequence) return false;
  for (const TweenNode::Entry& e : n.entries) {
    if (e.child != kNone && Node(e.child).owner == owner) return true;
  }
  return false;
}

}  // namespace

TweenManager::Scope::Scope() { ++P().depth; }

TweenManager::Scope::~Scope() {
  if (--P().depth == 0) Compact();
}

TweenNode& TweenManager::NodeAt(uint32_t index) { return Node(index); }

TweenNode* TweenManager::Resolve(uint32_t index, uint32_t gen) {
  if (index >= P().chunks.size() * kChunkSize) return nullptr;
  TweenNode& n = Node(index);
  return (n.gen == gen && IsAlive(n)) ? &n : nullptr;
}

namespace {
void AddChunk(Pool& p) {
  const uint32_t base = static_cast<uint32_t>(p.chunks.size()) * kChunkSize;
  p.chunks.push_back(std::make_unique<TweenNode[]>(kChunkSize));
  p.started.resize(p.chunks.size() * kChunkSize);
  for (uint32_t i = kChunkSize; i-- > 0;) p.free.push_back(base + i);
}
}  // namespace

void TweenManager::Reserve(int count) {
  Pool& p = P();
  while (p.free.size() < size_t(std::max(count, 0))) AddChunk(p);
  const size_t nodes = p.chunks.size() * kChunkSize;
  p.free.reserve(nodes);
  if (p.active.capacity() < p.active.size() + p.free.size()) p.active.reserve(p.active.size() + p.free.size());
}

uint32_t TweenManager::Allocate() {
  Pool& p = P();
  if (p.free.empty()) AddChunk(p);
  const uint32_t index = p.free.back();
  p.free.pop_back();
  // Free nodes are already cleared (fresh, or by Free).
  TweenNode& n = Node(index);
  n.state = TweenState::Alive;
  p.active.push_back(index);
  return index;
}

void TweenManager::GiveTimeline(TweenNode& sequence) {
  std::vector<std::vector<TweenNode::Entry>>& spare = P().timelines;
  if (sequence.entries.capacity() > 0 || spare.empty()) return;
  sequence.entries.swap(spare.back());
  spare.pop_back();
}

void TweenManager::PrepareSequences(int count, int entries) {
  std::vector<std::vector<TweenNode::Entry>>& spare = P().timelines;
  if (count <= 0) return;
  spare.reserve(std::max(spare.capacity(), size_t(2 * count)));
  while (int(spare.size()) < count) {
    spare.emplace_back();
    spare.back().reserve(size_t(std::max(1, entries)));
  }
}

void TweenManager::Free(uint32_t index) {
  TweenNode& n = Node(index);
  if (n.keyCounted) {
    --P().startedKeys[KeySlot(n)];
    P().started[index] = {};
  }
  for (const TweenNode::Entry& e : n.entries) {
    if (e.child != kNone) Free(e.child);
  }
  if (n.kind == TweenKind::Sequence && n.entries.capacity() > 0) {
    n.entries.clear();
    P().timelines.emplace_back().swap(n.entries);
  }
  n.Clear();
  if (++n.gen == 0) n.gen = 1;
  P().free.push_back(index);
}

void TweenManager::Compact() {
  std::vector<uint32_t>& a = P().active;
  size_t w = 0;
  for (size_t r = 0; r < a.size(); ++r) {
    const uint32_t index = a[r];
    TweenNode& n = Node(index);
    // Tweens owned by a sequence leave the list; the sequence frees them with itself.
    if (n.parent != kNone) continue;
    if (n.state == TweenState::Alive) {
      a[w++] = index;
    } else if (n.state == TweenState::Dead) {
      Free(index);
    }
  }
  a.resize(w);
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
  Pool& p = P();
  if (p.depth > 0) {
    Log::Warning("TweenManager::Update called from inside a tween callback; ignored");
    return;
  }
  Scope scope;
  // Tweens made during this loop sit past `count` and start on the next Update.
  const size_t count = p.active.size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t index = p.active[i];
    TweenNode& n = Node(index);
    if (!IsTopLevel(n) || n.paused) continue;
    const float dt = n.unscaled ? unscaledDt : scaledDt;
    if (dt > 0.f) Advance(index, dt);
  }
}

void TweenManager::Advance(uint32_t index, float dt) {
  TweenNode& n = Node(index);
  if (!n.started) {
    n.delayElapsed += dt;
    if (n.delayElapsed < n.delay) return;
    dt = n.delayElapsed - n.delay;  // the rest of this frame already plays
    StartNode(index, true);
    if (!IsAlive(n)) return;
  }
  n.elapsed += dt;
  if (n.kind == TweenKind::Sequence) {
    StepSequence(n, n.elapsed, false);
    return;
  }
  float v[TweenNode::kMaxDims];
  if (n.Sample(n.elapsed, v)) {
    Finish(n);
    return;
  }
  n.set(v);
  if (n.hasOnUpdate) n.onUpdate();
}

void TweenManager::StartNode(uint32_t index, bool replace) {
  TweenNode& n = Node(index);
  n.started = true;
  if (n.kind == TweenKind::Sequence) {
    n.seqPos = -1;
    n.cycle = 0;
    return;
  }
  if (replace) ReplaceOthers(index);
  if (n.owner != 0 && n.key != 0 && n.parent == kNone && !n.keyCounted) {
    n.keyCounted = true;
    ++P().startedKeys[KeySlot(n)];
    P().started[index] = {n.owner, n.key};
  }
  if (!n.captured) n.Capture();
}

void TweenManager::ReplaceOthers(uint32_t index) {
  const TweenNode& n = Node(index);
  if (n.owner == 0 || n.key == 0 || n.parent != kNone) return;
  Pool& p = P();
  if (p.startedKeys[KeySlot(n)] == 0) return;
  for (uint32_t other : p.active) {
    if (other == index || p.started[other].key != n.key || p.started[other].owner != n.owner) continue;
    TweenNode& o = Node(other);
    if (IsTopLevel(o) && o.started && o.kind != TweenKind::Sequence && o.owner == n.owner && o.key == n.key)
      MarkDead(o);
  }
}

void TweenManager::MarkDead(TweenNode& n) {
  n.state = TweenState::Dead;
  for (const TweenNode::Entry& e : n.entries) {
    if (e.child != kNone) Node(e.child).state = TweenState::Dead;
  }
}

void TweenManager::RunEndCallbacks(TweenNode& n) {
  if (n.onUpdate) n.onUpdate();
  CallOnce(n.onComplete);
  CallOnce(n.onKill);
}

void TweenManager::Finish(TweenNode& n) {
  // Dead before any user code runs, so callbacks see the tween as ended.
  MarkDead(n);
  float v[TweenNode::kMaxDims];
  n.FinalValue(v);
  n.set(v);
  RunEndCallbacks(n);
}

void TweenManager::CompleteNode(uint32_t index) {
  TweenNode& n = Node(index);
  if (!IsTopLevel(n)) return;
  if (!n.started) {
    StartNode(index, false);
    if (!IsAlive(n)) return;
  }
  if (n.kind == TweenKind::Sequence)
    StepSequence(n, 0, true);
  else
    Finish(n);
}

void TweenManager::KillNode(uint32_t index, bool silent) {
  TweenNode& n = Node(index);
  if (!IsTopLevel(n)) return;
  MarkDead(n);
  if (!silent) CallOnce(n.onKill);
}

// --- sequences ---------------------------------------------------------------

void TweenManager::StepSequence(TweenNode& s, double target, bool completeNow) {
  const double d = s.duration;
  const int64_t lastCycle = s.loops < 0 ? (completeNow ? s.cycle : INT64_MAX) : s.loops - 1;
  if (!(d > 0)) {
    // An empty timeline plays its instant items once and ends, loops or not.
    MoveTimeline(s, 0);
    if (!IsAlive(s)) return;
    MarkDead(s);
    RunEndCallbacks(s);
    return;
  }
  while (IsAlive(s)) {
    const bool backward = s.loopType == LoopType::Yoyo && (s.cycle & 1);
    const double local = completeNow ? d : target - static_cast<double>(s.cycle) * d;
    if (local < d) {
      MoveTimeline(s, backward ? d - local : local);
      if (IsAlive(s) && s.onUpdate) s.onUpdate();
      return;
    }
    MoveTimeline(s, backward ? 0 : d);
    if (!IsAlive(s)) return;
    if (s.cycle >= lastCycle) {
      MarkDead(s);
      RunEndCallbacks(s);
      return;
    }
    ++s.cycle;
    if (s.loopType != LoopType::Yoyo) Rewind(s);
  }
}

void TweenManager::MoveTimeline(TweenNode& s, double to) {
  const double from = s.seqPos;
  std::vector<TweenNode::Entry>& es = s.entries;
  // Items play in timeline order so that a later tween on the same property reads
  // the value an earlier one landed on. A callback fires each time the playhead
  // crosses it, in either direction.
  if (to >= from) {
    for (size_t i = 0; i < es.size() && IsAlive(s); ++i) {
      TweenNode::Entry& e = es[i];
      if (e.child != kNone) {
        ForwardChild(Node(e.child), to - e.at);
      } else if (e.at > from && e.at <= to) {
        // The playhead is at the callback while it runs: if it completes the
        // sequence, that pass must not fire it again.
        s.seqPos = e.at;
        e.callback();
      }
    }
  } else {
    for (size_t i = es.size(); i-- > 0 && IsAlive(s);) {
      TweenNode::Entry& e = es[i];
      if (e.child != kNone) {
        BackwardChild(Node(e.child), to - e.at);
      } else if (e.at >= to && e.at < from) {
        s.seqPos = e.at;
        e.callback();
      }
    }
  }
  s.seqPos = to;
}

void TweenManager::ForwardChild(TweenNode& c, double raw) {
  if (!IsAlive(c)) return;
  const double span = c.PlaySpan();
  double t = raw - c.delay;
  if (t < 0 && c.seqPos < 0) return;  // not reached yet
  t = std::clamp(t, 0.0, span);
  if (c.seqPos >= 0 && t == c.seqPos && (t < span || c.completeFired)) return;
  if (!c.captured) {
    c.Capture();
    if (!IsAlive(c)) return;
  }
  c.started = true;
  float v[TweenNode::kMaxDims];
  const bool done = c.Sample(t, v);
  if (done) c.FinalValue(v);
  c.seqPos = t;
  c.set(v);
  if (c.onUpdate) c.onUpdate();
  if (done && !c.completeFired && IsAlive(c)) {
    c.completeFired = true;
    // Not moved out: a looping sequence plays this tween to its end again.
    if (c.onComplete) c.onComplete();
  }
}

void TweenManager::BackwardChild(TweenNode& c, double raw) {
  if (!IsAlive(c) || c.seqPos < 0) return;
  const double t = std::clamp(raw - c.delay, 0.0, c.PlaySpan());
  if (t >= c.seqPos) return;
  float v[TweenNode::kMaxDims];
  if (t <= 0 || c.Sample(t, v)) c.StartValue(v);
  c.seqPos = t;
  c.completeFired = false;
  c.set(v);
  if (c.onUpdate) c.onUpdate();
}

void TweenManager::Rewind(TweenNode& s) {
  // Latest first, so where several tweens share a property the earliest start wins.
  for (size_t i = s.entries.size(); i-- > 0 && IsAlive(s);) {
    const TweenNode::Entry& e = s.entries[i];
    if (e.child == kNone) continue;
    TweenNode& c = Node(e.child);
    if (IsAlive(c) && c.seqPos > 0) {
      float v[TweenNode::kMaxDims];
      c.StartValue(v);
      c.set(v);
    }
  }
  for (const TweenNode::Entry& e : s.entries) {
    if (e.child == kNone) continue;
    TweenNode& c = Node(e.child);
    c.seqPos = -1;
    c.completeFired = false;
  }
  s.seqPos = -1;
}

// --- queries and bulk kills --------------------------------------------------

void TweenManager::KillOwner(uint64_t owner, bool complete) {
  if (owner == 0) return;
  Pool& p = P();
  Scope scope;
  const size_t count = p.active.size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t index = p.active[i];
    TweenNode& n = Node(index);
    if (!IsTopLevel(n) || !InvolvesOwner(n, owner)) continue;
    if (complete)
      CompleteNode(index);
    else
      MarkDead(n);
  }
}

bool TweenManager::IsTweening(uint64_t owner) {
  if (owner == 0) return false;
  for (uint32_t index : P().active) {
    const TweenNode& n = Node(index);
    if (IsTopLevel(n) && InvolvesOwner(n, owner)) return true;
  }
  return false;
}

void TweenManager::KillAll() {
  Scope scope;
  for (uint32_t index : P().active) {
    TweenNode& n = Node(index);
    if (IsAlive(n)) MarkDead(n);
  }
}

int TweenManager::ActiveCount() {
  int count = 0;
  for (uint32_t index : P().active) count += IsTopLevel(Node(index)) ? 1 : 0;
  return count;
}

}  // namespace ze
