#pragma once
// The small coming-soon popup the world map creates ("Prefab/CommingSoon"); both
// of its buttons close it, on unscaled time, and remove it.
#include "engine/object/Component.h"

namespace ze {

class CommingSoon : public Component {
 public:
  static constexpr const char* kTemplate = "Prefab/CommingSoon";
  static constexpr float kCloseTime = 0.2f;

  void Click_closeBTN();
  void ClickOK_btn();

 private:
  void ScaleOutAndDestroy();
};

}  // namespace ze
