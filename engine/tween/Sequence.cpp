/*
 * Edits a timeline held in one pooled node until it starts playing. Append and Join turn the
 * node's duration and lastInsertAt into a time and pass it to Place, which, like PlaceCallback,
 * adds an entry in time order and stretches the duration. Callbacks leave lastInsertAt alone, so a
 * Join after one still lines up with the last placed tween.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/sys/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"

namespace ze {
namespace {

void AddSorted(TweenNode& s, TweenNode::Entry entry) {
  // Kept sorted by time; equal times keep the order they were added in.
  auto at = std::upper_bound(s.entries.begin(), s.entries.end(), entry.at,
                             [](double t, const TweenNode::Entry& e) { return t < e.at; });
  s.entries.insert(at, std::move(entry));
}

}  // namespace

Sequence Sequence::Create(uint64_t owner) {
  const uint32_t index = TweenManager::Allocate();
  TweenNode& n = TweenManager::NodeAt(index);
  n.kind = TweenKind::Sequence;
  n.owner = owner;
  n.ease = Ease::Linear;
  TweenManager::GiveTimeline(n);
  return Sequence(index, n.gen);
}

// Gives null silently for a handle that no longer resolves, and with a warning for a started
// sequence; callers then leave the timeline as it is.
TweenNode* Sequence::Building() {
  TweenNode* s = TweenManager::Resolve(index_, gen_);
  if (!s) return nullptr;
  if (s->started) {
    Log::Warning("Sequence: cannot change a sequence after it started");
    return nullptr;
  }
  return s;
}

Sequence& Sequence::Place(double at, TweenHandle tween) {
  TweenNode* s = Building();
  if (!s) return *this;
  TweenNode* c = TweenManager::Resolve(tween.index_, tween.gen_);
  if (!c || c == s || c->kind == TweenKind::Sequence || c->parent != TweenNode::kNone || c->started) {
    Log::Warning("Sequence: tween refused (inactive, started, nested already, or a sequence)");
    return *this;
  }
  if (c->loops < 0) {
    Log::Warning("Sequence: endless loops inside a sequence play once");
    // Set before PlaySpan is read below, so the sequence's length is worked out from a single
    // loop.
    c->loops = 1;
  }
  at = std::max(0.0, at);
  c->parent = index_;
  s->lastInsertAt = at;
  // At 1 s, a tween with a 0.5 s delay and a 2 s span needs a length of 3.5 s; a timeline already
  // longer keeps its length.
  s->duration = std::max(s->duration, static_cast<float>(at + c->delay + c->PlaySpan()));
  AddSorted(*s, TweenNode::Entry{at, tween.index_, {}});
  return *this;
}

Sequence& Sequence::PlaceCallback(double at, TweenCallback fn) {
  TweenNode* s = Building();
  if (!s || !fn) return *this;
  at = std::max(0.0, at);
  s->duration = std::max(s->duration, static_cast<float>(at));
  AddSorted(*s, TweenNode::Entry{at, TweenNode::kNone, std::move(fn)});
  return *this;
}

Sequence& Sequence::Append(TweenHandle tween) {
  // Resolved directly rather than through Building, because Place calls Building itself and a
  // started sequence would otherwise warn twice.
  TweenNode* s = TweenManager::Resolve(index_, gen_);
  return Place(s ? s->duration : 0.0, tween);
}

Sequence& Sequence::Join(TweenHandle tween) {
  TweenNode* s = TweenManager::Resolve(index_, gen_);
  return Place(s ? s->lastInsertAt : 0.0, tween);
}

Sequence& Sequence::Insert(float atSeconds, TweenHandle tween) { return Place(atSeconds, tween); }

Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenNode* s = Building(); s && seconds > 0.f) s->duration += seconds;
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  TweenNode* s = Building();
  if (!s || !(seconds > 0.f)) return *this;
  // Entries all move by the same amount, so the list stays sorted without a new sort.
  for (TweenNode::Entry& e : s->entries) e.at += seconds;
  s->lastInsertAt += seconds;
  s->duration += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback fn) {
  TweenNode* s = TweenManager::Resolve(index_, gen_);
  return PlaceCallback(s ? s->duration : 0.0, std::move(fn));
}

Sequence& Sequence::InsertCallback(float atSeconds, TweenCallback fn) {
  return PlaceCallback(atSeconds, std::move(fn));
}

}  // namespace ze
