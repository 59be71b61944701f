#pragma once
// The desktop's back key (Esc) on a screen or popup: the topmost drawn open one runs its
// `onBack` listeners, bound in content like a button's clicks (a popup's close, a
// screen's way back). One dispatch per key press, whichever action sees it first.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/res/Event.h"

namespace ze {

class BackAction : public Component {
 public:
  Event onBack;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Runs the topmost open back action; false when there is none.
  static bool Dispatch();
  // The action Esc would run now, or nullptr.
  static BackAction* Topmost();

 private:
  static inline std::vector<Ref<BackAction>> open_;
  static inline long dispatchedFrame_ = -1;
};

}  // namespace ze
