#pragma once
#include "game/ui/TranslateUtilities.h"

namespace ze {

// A header label: font, size, colour and effects follow the language.
class TranslateUtility : public TranslateUtilities {
 public:
  bool enableAutoBitmapHeader = false;
  FontUse fontUse = FontUse::NICE;
  int fontSizeBitmap = 40;
  int fontSizeNormal = 36;

  void SetFont() override;
  void ApplyHeaderFont(bool english);
};

}  // namespace ze
