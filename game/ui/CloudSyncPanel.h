#pragma once
// The cloud-progress prompt. This build has no cloud progress to load, so the panel
// dismisses itself the moment it is shown and records that syncing is allowed.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class Button;
class Text;

class CloudSyncPanel : public Component {
 public:
  Ref<Text> savedDate, contentText;
  Ref<GameObject> loadButton, cancelButton, OkButton;
  Ref<Button> playButton;

  void ConfirmPanelBtn();
  void LoadData() {}
  void CancelCloudLoad() {}

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ze
