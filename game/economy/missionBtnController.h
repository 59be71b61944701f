#pragma once
// Opens and closes the mission list. The map's button makes the popup on first use; the
// popup's own copy of this component closes it.
#include "engine/object/Component.h"

namespace ze {

class GameObject;

class missionBtnController : public Component {
 public:
  static constexpr const char* kPopupTemplate = "Prefab/Mission/MissionPopup";

  Ref<GameObject> misson;

  void missonClick();
  void ClosePopup();
  bool IsOpen() const;
};

}  // namespace ze
