/*
 * Sets the font through the base class, then lays the optional fixed colour over the result.
 */
#include "game/ui/AutoTranslate.h"

#include "engine/ui/Text.h"

namespace ze {

void AutoTranslate::SetFont() {
  TranslateUtilities::SetFont();
  ApplyColor();
}

void AutoTranslate::ApplyColor() {
  if (!isSetColor) return;
  Text* t = label();
  if (!t) return;
  t->color = colorToSetBitMap;
  t->outline = false;
  t->shadow = false;
}

}  // namespace ze
