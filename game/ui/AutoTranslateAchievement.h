#pragma once
// The name and tier description of an achievement row in the current language:
// "AchiName" + kind and the levelDone-th part of "AchiContent" + kind (parts are
// separated by ';'; a missing part leaves the description as it was).
#include <string>

#include "engine/object/Component.h"

namespace ze {

class AutoTranslateAchievement : public Component {
 public:
  static inline Ref<AutoTranslateAchievement> instance;

  void OnEnable() override { instance = this; }
  void Start() override { UpdateChangeLanguage(); }
  void UpdateChangeLanguage();
};

}  // namespace ze
