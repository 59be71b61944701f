#pragma once
// A list of listeners invoked in order (button clicks, slider changes). Listeners added
// at run time get a token for RemoveListener; listeners bound in content files stay.
#include <functional>
#include <vector>

namespace ze {

template <class... A>
class EventOf {
 public:
  using Fn = std::function<void(A...)>;
  int AddListener(Fn fn) {
    listeners_.push_back({++nextId_, std::move(fn)});
    return nextId_;
  }
  void RemoveListener(int token) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if (it->first == token) { listeners_.erase(it); return; }
  }
  void RemoveAllListeners() { listeners_.clear(); }
  void AddPersistent(Fn fn) { persistent_.push_back(std::move(fn)); }
  // Listeners may add or remove listeners while the event runs; a snapshot runs.
  void Invoke(A... args) const {
    auto persistent = persistent_;
    auto listeners = listeners_;
    for (auto& f : persistent) f(args...);
    for (auto& [id, f] : listeners) f(args...);
  }
  size_t Count() const { return persistent_.size() + listeners_.size(); }

 private:
  std::vector<Fn> persistent_;
  std::vector<std::pair<int, Fn>> listeners_;
  int nextId_ = 0;
};

using Event = EventOf<>;

}  // namespace ze
