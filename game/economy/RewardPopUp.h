#pragma once
// The reward popup of a share reward ("Prefab/Reward"): shows and, on collect, pays the
// coins or gems its opener set, once.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace ze {

class Button;
class Text;

class RewardPopUp : public Component {
 public:
  static inline Ref<RewardPopUp> intance;
  static inline bool isCoin = true;
  static inline int numberReward = 0;

  Ref<Button> Collect;
  Ref<GameObject> iconCoin, iconGem;
  Ref<Text> textNumber;

  void OnEnable() override;
  void ClosedPopup();

 private:
  bool paid_ = false;
};

}  // namespace ze
