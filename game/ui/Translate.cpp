/*
 * Takes the language code on enabling and compares it each frame, updating only the cached copy;
 * labels change only through the separate static helper.
 */
#include "game/ui/Translate.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/LanguageManager.h"

namespace ze {

void Translate::SetTextItem(Text* label, std::string_view key) {
  if (label) label->text = LanguageManager::GetText(key);
}

void Translate::OnEnable() { code_ = LanguageManager::GetCurrentLanguage(); }

void Translate::Update() {
  if (LanguageManager::GetCurrentLanguage() != code_) code_ = LanguageManager::GetCurrentLanguage();
}

}  // namespace ze
