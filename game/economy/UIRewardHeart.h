#pragma once
// A heart-reward popup another screen activates: the heart is credited as it opens, with a
// "+1" reward line, and only then the level that waited for a heart opens.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace ze {

class Button;
class Template;

class UIRewardHeart : public Component {
 public:
  Ref<Button> btnOK;
  const Template* rewardLine = nullptr;
  Ref<GameObject> parentEffect;

  void Start() override;
  void OnEnable() override;
  void Close();
};

}  // namespace ze
