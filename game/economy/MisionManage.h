#pragma once
// The mission list: every row of the MISSION table with its reward and whether it can be
// claimed, read again each time the popup opens.
#include "engine/object/Component.h"

namespace ze {

class GameObject;
class MissionInfo;
class Template;

class MisionManage : public Component {
 public:
  const Template* _misson = nullptr;  // row template
  Ref<GameObject> _Grid;
  MissionInfo* currentRow = nullptr;  // the row being filled, only during a load

  void OnEnable() override;
  void LoadInfoMission();
  void showClaimBtn();
  void showCompleteImage();
  // Rows counted as ready so far: "MissionReady_" + name.
  static std::string ReadyKey(const std::string& name) { return "MissionReady_" + name; }
};

}  // namespace ze
