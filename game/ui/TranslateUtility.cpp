/*
 * Gives a header label the look of the current language. SetFont runs the inherited step first,
 * then ApplyHeaderFont when enableAutoBitmapHeader is on, and settles bestFit last.
 * ApplyHeaderFont can also be called directly and then leaves bestFit alone.
 */
#include "game/ui/TranslateUtility.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/LanguageManager.h"

namespace ze {

void TranslateUtility::SetFont() {
  TranslateUtilities::SetFont();
  const std::string& code = LanguageManager::GetCurrentLanguage();
  if (enableAutoBitmapHeader) ApplyHeaderFont(code == "EN");
  // Japanese lines are set at their own size; everything else shrinks to fit.
  if (Text* t = label()) t->bestFit = code != "JA";
}

void TranslateUtility::ApplyHeaderFont(bool english) {
  Text* t = label();
  if (!t) return;
  // Without a DataManager the label keeps its font, while size, colour and effects still change.
  DataManager* fonts = DataManager::Instance.get();
  if (english) {
    switch (fontUse) {
      case FontUse::NICE:
        if (fonts) t->font = fonts->niceFont1;
        SetTextEffects(false, false);
        break;
      case FontUse::WHITE:
        if (fonts) t->font = fonts->whiteFont;
        SetTextEffects(false, false);
        break;
      case FontUse::HEADER:
        if (fonts) t->font = fonts->headerFont;
        SetTextEffects(true, false);
        break;
      case FontUse::CONTENT:
        if (fonts) t->font = fonts->contentFont;
        SetTextEffects(false, false);
        break;
      // These two keep the font and effects they already have, yet still take the bitmap size and
      // white below.
      case FontUse::BUTTON:
      case FontUse::WIN:
        break;
    }
    t->fontSize = fontSizeBitmap;
    t->color = Color::White();
    return;
  }
  t->fontSize = fontSizeNormal;
  if (fonts) t->font = fonts->segoeFont;
  SetTextEffects(true, true);
  // Outside English, only NICE gets a colour of its own.
  t->color = fontUse == FontUse::NICE ? HexColorParser::ParseHexColor("FFF800FF") : Color::White();
}

}  // namespace ze
