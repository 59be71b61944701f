#pragma once
#include "game/ui/TranslateUtilities.h"

namespace ze {

// A label that may also take a fixed colour, dropping its outline and shadow.
class AutoTranslate : public TranslateUtilities {
 public:
  bool isSetColor = false;
  Color colorToSetBitMap = Color::White();

  void SetFont() override;
  void ApplyColor();
};

}  // namespace ze
