#pragma once
// The popup with one flag button per language: the chosen language's flag shows
// its selected picture, the others their deselected one.
#include <vector>

#include "engine/object/Component.h"

namespace ze {

class ModelLanguage;

class UIPopupMoreLanguage : public Component {
 public:
  std::vector<Ref<ModelLanguage>> modelLanguage;
  static constexpr float kPopIn = 0.4f;

  void OnEnable() override;
  void OnRefreshFlagPopup();
};

}  // namespace ze
