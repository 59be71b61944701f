#pragma once
// The free hearts of a first heart loss ("Prefab/PopupHeartFree"): three hearts, given once
// over the install ("addHeartFisrtTime").
#include "engine/object/Component.h"

namespace ze {

class PopupHeartFree : public Component {
 public:
  static constexpr int kHearts = 3;
  void OnEnable() override;
  void closePopup();

 private:
  bool closing_ = false;
};

}  // namespace ze
