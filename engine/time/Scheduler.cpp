#include "engine/time/Scheduler.h"

#include <algorithm>
#include <set>

#include "engine/time/Time.h"

namespace ze {

static double Now(bool unscaled) { return unscaled ? Time::unscaledTime : Time::time; }

void Scheduler::Add(Component* owner, std::string_view name, float delay, float period, std::function<void()> fn,
                    bool unscaled) {
  Call c;
  c.owner = owner;
  c.name.Set(name);
  c.due = Now(unscaled) + std::max(0.f, delay);
  c.period = period;
  c.unscaled = unscaled;
  c.seq = ++seq_;
  c.fn = std::move(fn);
  if (calls_.size() == calls_.capacity()) calls_.reserve(std::max<size_t>(64, calls_.size() * 2));
  calls_.push_back(std::move(c));
}

void Scheduler::Call::Name::Set(std::string_view s) {
  size = uint32_t(s.size());
  if (s.size() <= sizeof(near)) {
    far = nullptr;
    std::copy(s.begin(), s.end(), near);
  } else {
    far = Intern(s).data();
  }
}

Scheduler::Scheduler() {
  calls_.reserve(256);
  due_.reserve(256);
}

// Call names are the few texts the game's code spells out; each is stored once, in room
// set aside up front, so the first call of a name allocates nothing either. Names past
// that room go to a set.
std::string_view Scheduler::Intern(std::string_view name) {
  constexpr size_t kSlots = 1024, kChars = 32 * 1024;
  static std::string_view table[kSlots];
  static char chars[kChars];
  static size_t usedChars = 0, count = 0;
  const size_t h = std::hash<std::string_view>{}(name);
  for (size_t k = 0; k < kSlots; ++k) {
    std::string_view& slot = table[(h + k) % kSlots];
    if (!slot.data()) {
      if (2 * count >= kSlots || usedChars + name.size() > kChars) break;
      std::copy(name.begin(), name.end(), chars + usedChars);
      slot = {chars + usedChars, name.size()};
      usedChars += name.size();
      ++count;
      return slot;
    }
    if (slot == name) return slot;
  }
  static std::set<std::string, std::less<>> more;
  auto it = more.find(name);
  if (it == more.end()) it = more.emplace(name).first;
  return *it;
}

bool Scheduler::IsPending(const Component* owner, std::string_view name) const {
  for (const Call& c : calls_)
    if (!c.dead && c.owner == owner && c.name.view() == name) return true;
  return false;
}

bool Scheduler::IsPending(const Component* owner) const {
  for (const Call& c : calls_)
    if (!c.dead && c.owner == owner) return true;
  return false;
}

void Scheduler::Cancel(const Component* owner, std::string_view name) {
  for (Call& c : calls_)
    if (!c.dead && c.owner == owner && c.name.view() == name) {
      c.dead = true;
      needCompact_ = true;
    }
  if (!running_) Compact();
}

void Scheduler::CancelAll(const Component* owner) {
  for (Call& c : calls_)
    if (!c.dead && c.owner == owner) {
      c.dead = true;
      needCompact_ = true;
    }
  if (!running_) Compact();
}

void Scheduler::Clear() {
  if (running_) {
    for (Call& c : calls_) c.dead = true;
    needCompact_ = true;
    return;
  }
  calls_.clear();
}

size_t Scheduler::PendingCount() const {
  size_t n = 0;
  for (const Call& c : calls_) n += !c.dead;
  return n;
}

void Scheduler::Compact() {
  if (!needCompact_) return;
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.dead; }), calls_.end());
  needCompact_ = false;
}

void Scheduler::Run() {
  due_.clear();
  const size_t count = calls_.size();
  for (size_t i = 0; i < count; ++i) {
    const Call& c = calls_[i];
    if (!c.dead && Now(c.unscaled) >= c.due) due_.push_back(i);
  }
  if (due_.empty()) return;
  std::sort(due_.begin(), due_.end(), [this](size_t a, size_t b) {
    const Call& x = calls_[a];
    const Call& y = calls_[b];
    return x.due != y.due ? x.due < y.due : x.seq < y.seq;
  });
  running_ = true;
  for (size_t i : due_) {
    Call& c = calls_[i];
    if (c.dead) continue;  // cancelled by an earlier call of this pass
    if (c.period < 0) {
      c.dead = true;
      needCompact_ = true;
      std::function<void()> fn = std::move(c.fn);
      fn();
    } else {
      // A late frame runs a repeating call once, then keeps its rhythm.
      c.due += std::max(c.period, 1e-4f);
      if (c.due <= Now(c.unscaled)) c.due = Now(c.unscaled) + c.period;
      // The call may schedule more, which may move the list: run it from outside, then
      // put it back by index.
      std::function<void()> fn = std::move(c.fn);
      fn();
      calls_[i].fn = std::move(fn);
    }
  }
  running_ = false;
  Compact();
}

}  // namespace ze
