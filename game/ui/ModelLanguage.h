#pragma once
// One flag button of the more-language popup.
#include "engine/object/Component.h"
#include "engine/res/Assets.h"
#include "game/ui/LanguageId.h"

namespace ze {

class Button;
class Image;

class ModelLanguage : public Component {
 public:
  LanguageId language = LanguageId::EN;
  Ref<Image> image;
  Ref<Button> button;

  void Start() override;
  void OnSetStatus(const Sprite& picture);
};

}  // namespace ze
