#include "game/ui/BackAction.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiOrder.h"

namespace ze {

void BackAction::OnEnable() {
  if (open_.capacity() == 0) open_.reserve(32);  // screens stacked over each other, with room
  open_.emplace_back(this);
}

void BackAction::OnDisable() {
  std::erase_if(open_, [this](const Ref<BackAction>& r) { return !r || r.get() == this; });
  // With none open the frame guard has nothing to guard; a world started over counts its
  // frames from 0 again and must not meet a stale mark.
  if (open_.empty()) dispatchedFrame_ = -1;
}

void BackAction::Update() {
  if (dispatchedFrame_ == Time::frameCount || !Input::GetKeyDown(Key::Escape)) return;
  dispatchedFrame_ = Time::frameCount;
  Dispatch();
}

BackAction* BackAction::Topmost() {
  std::erase_if(open_, [](const Ref<BackAction>& r) { return !r; });
  if (open_.empty()) return nullptr;
  // A screen sits where its first drawn picture sits in the draw order; later is on top.
  UiOrder::Collect();
  const auto& items = UiOrder::CanvasItems();
  BackAction* best = nullptr;
  long bestRank = -2;
  for (const Ref<BackAction>& r : open_) {
    BackAction* a = r.get();
    if (!a || !a->isActiveAndEnabled()) continue;
    long rank = -1;
    const Transform* root = a->transform();
    for (size_t i = 0; i < items.size() && rank < 0; ++i)
      for (const Transform* t = items[i].graphic->transform(); t; t = t->parent())
        if (t == root) {
          rank = long(i);
          break;
        }
    if (rank >= bestRank) best = a, bestRank = rank;
  }
  return best;
}

bool BackAction::Dispatch() {
  BackAction* a = Topmost();
  if (!a) return false;
  a->onBack.Invoke();
  return true;
}

}  // namespace ze
