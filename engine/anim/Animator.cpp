/*
 * Plays sprite frames by name: Play picks a state and rewinds its clock, Update advances the
 * clock, and Apply turns it into a frame on the object's Image or SpriteRenderer. The public
 * states and triggers are those of the set in use, and set_ is its path, empty when they did not
 * come from a file. UseSet, PrepareSet and DropSet exchange whole sets with a small ring of kept
 * slots, so a recent set returns without a file read.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/sys/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"

namespace ze {

// The pointer leads into states and is good only until that vector changes.
const AnimatorState* Animator::Find(const std::string& n) const {
  for (auto& s : states)
    if (s.name == n) return &s;
  return nullptr;
}

void Animator::SwapWith(KeptSet& k) {
  set_.swap(k.path);
  defaultState.swap(k.defaultState);
  states.swap(k.states);
  triggers.swap(k.triggers);
}

// The oldest kept slot, taken for a set to keep (what it held is let go).
Animator::KeptSet& Animator::OldestSlot() {
  // The index runs 0, 1, 2, 3, 0. The slot still holds its old content; the caller replaces it.
  KeptSet& k = kept_[keptNext_];
  keptNext_ = (keptNext_ + 1) % kept_.size();
  return k;
}

// The current set goes to the oldest kept slot.
void Animator::KeepCurrentSet() {
  // Without a path the set could not be found again, so it is not kept.
  if (set_.empty()) return;
  SwapWith(OldestSlot());
  set_.clear();
  defaultState.clear();
  states.clear();
  triggers.clear();
}

// The set at `path` read into `out`; false (with a warning) when missing or unreadable.
bool Animator::ReadSet(const std::string& path, KeptSet& out) {
  std::optional<std::string> text = Resources::LoadText(path);
  if (!text) {
    Log::Warning("animator: no animation set " + path);
    return false;
  }
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Log::Warning("animator: animation set " + path + " does not parse");
    return false;
  }
  // Both failures return before this, so a failed read leaves out untouched.
  out.states.clear();
  for (auto& s : j.value("states", nlohmann::json::array())) {
    AnimatorState a;
    a.name = s.value("name", "");
    for (auto& f : s.value("frames", nlohmann::json::array()))
      if (f.is_string()) a.frames.push_back({f.get<std::string>()});
    a.fps = s.value("fps", 12.f);
    a.loop = s.value("loop", true);
    a.next = s.value("next", "");
    out.states.push_back(std::move(a));
  }
  out.triggers.clear();
  if (auto t = j.find("triggers"); t != j.end() && t->is_object())
    for (auto it = t->begin(); it != t->end(); ++it)
      if (it->is_string()) out.triggers.push_back({it.key(), it->get<std::string>()});
  out.defaultState = j.value("defaultState", "");
  out.path = path;
  return true;
}

Animator::KeptSet* Animator::Kept(const std::string& path) {
  // Unused slots have an empty path and would match an empty request.
  if (!path.empty())
    for (KeptSet& k : kept_)
      if (k.path == path) return &k;
  return nullptr;
}

bool Animator::UseSet(const std::string& path) {
  // The set in use again (a mat rolled once more): it starts over from its first state.
  if (path.empty() || path != set_) {
    if (KeptSet* k = Kept(path)) {
      SwapWith(*k);  // the current set (if any) takes the freed slot
    } else {
      KeptSet fresh;
      // Read before anything is exchanged, so a failure leaves the current set playing.
      if (!ReadSet(path, fresh)) return false;
      // Must come before the swap, or the old set would end up in fresh and be lost with it.
      KeepCurrentSet();
      SwapWith(fresh);
    }
  }
  Play(defaultState.empty() && !states.empty() ? states.front().name : defaultState);
  return true;
}

bool Animator::PrepareSet(const std::string& path) {
  if (path.empty()) return false;
  if (path == set_ || Kept(path)) return true;
  KeptSet fresh;
  if (!ReadSet(path, fresh)) return false;
  OldestSlot() = std::move(fresh);
  return true;
}

void Animator::DropSet() {
  KeepCurrentSet();
  // KeepCurrentSet leaves states without a path alone, so they are cleared here.
  states.clear();
  triggers.clear();
  set_.clear();
  current_.clear();
  time_ = 0;
  finished_ = false;
}

void Animator::Start() {
  if (current_.empty()) Play(defaultState.empty() && !states.empty() ? states.front().name : defaultState);
}

// An unknown name still becomes the current state; the picture just stays as it is.
void Animator::Play(const std::string& state) {
  current_ = state;
  time_ = 0;
  finished_ = false;
  Apply();
}

void Animator::SetTrigger(const std::string& trigger) {
  for (auto& t : triggers)
    if (t.name == trigger) {
      Play(t.state);
      return;
    }
}

void Animator::SetBool(const std::string& name, bool v) {
  for (auto& b : bools_)
    if (b.first == name) { b.second = v; return; }
  bools_.push_back({name, v});
}

bool Animator::GetBool(const std::string& name) const {
  for (auto& b : bools_)
    if (b.first == name) return b.second;
  return false;
}

void Animator::Update() {
  const AnimatorState* s = Find(current_);
  if (!s || s->frames.empty() || finished_) return;
  time_ += Time::deltaTime * speed;
  const float length = float(s->frames.size()) / std::max(1.f, s->fps);
  if (!s->loop && time_ >= length) {
    // Play resets this flag, so it stays set only when there is no next state.
    finished_ = true;
    if (!s->next.empty()) {
      Play(s->next);
      return;
    }
  }
  Apply();
}

void Animator::Apply() {
  const AnimatorState* s = Find(current_);
  if (!s || s->frames.empty()) return;
  int n = int(s->frames.size());
  // With 6 frames at 12 fps, 0.6 s gives frame 7: a loop shows 7 % 6 = 1, a single run holds frame
  // 5.
  int frame = int(std::floor(time_ * s->fps));
  frame = s->loop ? frame % n : std::min(frame, n - 1);
  const Sprite& sp = s->frames[size_t(std::max(0, frame))];
  if (auto* img = GetComponent<Image>()) img->sprite = sp;
  else if (auto* sr = GetComponent<SpriteRenderer>()) sr->sprite = sp;
}

}  // namespace ze
