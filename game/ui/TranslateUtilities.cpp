/*
 * Fills the label from its key and remembers the language used; without a text component the label
 * is left alone.
 */
#include "game/ui/TranslateUtilities.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/LanguageManager.h"

namespace ze {

Text* TranslateUtilities::label() const { return GetComponent<Text>(); }

void TranslateUtilities::SetFont() {
  code_ = LanguageManager::GetCurrentLanguage();
  Text* t = label();
  if (t && !keyTranslate.empty()) t->text = LanguageManager::GetText(keyTranslate);
}

void TranslateUtilities::SetTextEffects(bool outline, bool shadow) {
  Text* t = label();
  if (!t) return;
  // Tested before the flags change below, so an outline that is already on keeps its colour.
  if (outline && !t->outline) t->outlineColor = colorOuline;
  if (shadow && !t->shadow) t->shadowColor = colorShadow;
  t->outline = outline;
  t->shadow = shadow;
}

}  // namespace ze
