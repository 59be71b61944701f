/*
 * Passes the text to Translate and then logs at error level; a null label returns first, because
 * the log line dereferences it.
 */
#include "game/ui/LocalizationUpdateComponentText.h"

#include "engine/object/GameObject.h"
#include "engine/sys/Log.h"
#include "engine/ui/Text.h"

namespace ze {

void LocalizationUpdateComponentText::SetTextItem(Text* label, std::string_view key) {
  if (!label) return;
  Translate::SetTextItem(label, key);
  Log::Error("name = " + label->gameObject()->name());
}

}  // namespace ze
