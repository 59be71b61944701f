#pragma once
// The sushi restaurant's menu board: while held, the game pauses and the menu panel shows
// the restaurant's dishes, with the ones the level has not unlocked dimmed. Also an idle
// timer that taps elsewhere restart.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class GameManage;

class TapMenu : public Component {
 public:
  static inline Ref<TapMenu> intance;
  Ref<GameObject> panelMenu;
  std::vector<Ref<GameObject>> menuSushi;  // entries 0..8
  float timecount = 0;
  bool isShowingHandAnimation = false;

  void Awake() override { intance = this; }
  void Start() override { intance = this; }
  void Update() override;
  unsigned PointerHandlers() const override { return kPointerDown | kPointerUp; }
  void OnPointerDown(const PointerEvent&) override { Press(); }
  void OnPointerUp(const PointerEvent&) override { Release(); }
  void OnMouseDown() override { Press(); }
  void OnMouseUp() override { Release(); }

  void Press();
  // Undoes only a press that opened the panel.
  void Release();
  bool opened() const { return opened_; }

 private:
  void Dim(int entry);
  Ref<GameManage> gm_;
  bool opened_ = false;
};

}  // namespace ze
