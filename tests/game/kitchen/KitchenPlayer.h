#pragma once
// What the kitchens' test players share: the seated customers, the serving slots and
// slot states they read, and playing on until a result shows.
#include <memory>
#include <string>
#include <vector>

#include "game/play/GameManage.h"
#include "game/play/PlayerController.h"
#include "game/play/ServingSlot.h"
#include "support/Harness.h"
#include "support/MapLesson.h"

namespace ze::test {

class KitchenPlayer {
 public:
  // Follows the fixture's harness, which tests replace as they boot.
  KitchenPlayer(std::unique_ptr<Harness>& h, std::string kitchen) : h_(h), kitchen_(std::move(kitchen)) {}
  virtual ~KitchenPlayer() = default;

  std::vector<PlayerController*> Seated() const {
    std::vector<PlayerController*> out;
    for (auto* c : GameManage::instance->Background->GetComponentsInChildren<PlayerController>())
      if (c->_isSeated && !c->_isLeave) out.push_back(c);
    return out;
  }
  // One look at the counter; returns what was tapped ("" for waiting).
  virtual std::string Act() = 0;

  // Plays until a result shows (won, lost or the continue offer); false when time runs out.
  bool PlayToTheEnd(float maxSeconds) {
    GameManage* gm = GameManage::instance.get();
    return h_->RunUntil(
        [&] {
          if (gm->_gameWin->activeSelf() || gm->_gameLose->activeSelf() || gm->_CusBuy->activeSelf()) return true;
          if (!TapChristmasLesson(*h_)) Act();
          return false;
        },
        maxSeconds);
  }

 protected:
  ServingSlot* Slot(const std::string& path) const {
    GameObject* g = h_->Find(kitchen_ + path);
    return g && g->activeInHierarchy() ? g->GetComponent<ServingSlot>() : nullptr;
  }
  static int State(GameManage::StateTable& t, const char* key) {
    auto it = t.find(key);
    return it == t.end() ? -1 : it->second;
  }
  bool Tap(const std::string& path) { return h_->Tap(kitchen_ + path); }

  std::unique_ptr<Harness>& h_;
  std::string kitchen_;
};

}  // namespace ze::test
