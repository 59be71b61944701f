#pragma once
#include "game/ui/Translate.h"

namespace ze {

// The same, and every SetTextItem call logs the label's object name.
class LocalizationUpdateComponentText : public Translate {
 public:
  static void SetTextItem(Text* label, std::string_view key);
};

}  // namespace ze
