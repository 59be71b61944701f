#pragma once
// The map's note that the endless run is open: pops in when first shown; Closed shrinks it
// away and points the endless control's hand at the button.
#include "engine/object/Component.h"

namespace ze {

class CongratEndless : public Component {
 public:
  // Shown once, the first time the map finds the endless run open.
  static constexpr const char* kShownKey = "CongratEndless";
  // Not shown to a player past the first restaurant (the key is written all the same).
  static constexpr int kLastLevel = 30;
  void Start() override;
  void Closed();
  void HideAndPointEndless();

 private:
  bool closing_ = false;
};

}  // namespace ze
