#pragma once
// A label with a fixed text: when enabled it shows the text of keyTranslate in the
// current language (an empty key leaves the configured text). Texts follow a
// language change only when the label is enabled again or refreshed by its screen.
#include <string>

#include "engine/object/Component.h"
#include "engine/sys/Math.h"
#include "game/ui/DataManager.h"
#include "game/ui/HexColorParser.h"

namespace ze {

class Text;

class TranslateUtilities : public Component {
 public:
  std::string keyTranslate;
  // Colours given to an outline or shadow this label gains.
  Color colorOuline = HexColorParser::ParseHexColor("00000080");
  Color colorShadow = HexColorParser::ParseHexColor("00000080");

  void OnEnable() override { SetFont(); }
  virtual void SetFont();
  Text* label() const;
  const std::string& cachedLanguage() const { return code_; }

 protected:
  // Switches the label's outline and shadow, giving a newly switched-on effect its colour.
  void SetTextEffects(bool outline, bool shadow);
  std::string code_;
};

}  // namespace ze
