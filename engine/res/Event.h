#pragma once
// A list of listeners invoked in order (button clicks, slider changes). Listeners added
// at run time get a token for RemoveListener; listeners bound in content files stay.
#include <functional>
#include <memory>
#include <vector>

namespace ze {

namespace detail {
// The listeners of the events running now, innermost last. Events are raised on the main
// thread (taps, sliders); the stack is made with room as the program starts.
std::vector<std::shared_ptr<const void>>& RunningListeners();
}  // namespace detail

template <class... A>
class EventOf {
 public:
  using Fn = std::function<void(A...)>;
  int AddListener(Fn fn) {
    listeners_.push_back({++nextId_, std::make_shared<const Fn>(std::move(fn))});
    return nextId_;
  }
  void RemoveListener(int token) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if (it->first == token) { listeners_.erase(it); return; }
  }
  void RemoveAllListeners() { listeners_.clear(); }
  void AddPersistent(Fn fn) { persistent_.push_back(std::make_shared<const Fn>(std::move(fn))); }
  // Listeners may add or remove listeners while the event runs; the ones there were when
  // it started run. They are held on a kept stack (events raised from inside a listener
  // stack above), so a tap copies no listener and takes nothing from the heap.
  void Invoke(A... args) const {
    auto& run = detail::RunningListeners();
    const size_t base = run.size();
    struct Unwind {
      std::vector<std::shared_ptr<const void>>& run;
      size_t base;
      ~Unwind() { run.resize(base); }
    } unwind{run, base};
    run.insert(run.end(), persistent_.begin(), persistent_.end());
    for (const auto& l : listeners_) run.push_back(l.second);
    const size_t end = run.size();
    for (size_t i = base; i < end; ++i) {
      const Fn* f = static_cast<const Fn*>(run[i].get());  // kept alive by its place on the stack
      (*f)(args...);
    }
  }
  size_t Count() const { return persistent_.size() + listeners_.size(); }

 private:
  std::vector<std::shared_ptr<const Fn>> persistent_;
  std::vector<std::pair<int, std::shared_ptr<const Fn>>> listeners_;
  int nextId_ = 0;
};

using Event = EventOf<>;

}  // namespace ze
