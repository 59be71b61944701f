#pragma once
// The small popup a tap on a locked tile shows, with the item's name in its "title".
#include "engine/object/Component.h"

namespace ze {

class PopupInfoUpgrade : public Component {
 public:
  void OnEnable() override;
  void ClosedPopupInfo();
};

}  // namespace ze
