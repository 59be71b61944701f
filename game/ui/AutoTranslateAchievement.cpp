/*
 * Fills an achievement row's texts from LanguageManager, using the kind and levelDone of the
 * AchievementItem on the parent object; without that item nothing changes.
 */
#include "game/ui/AutoTranslateAchievement.h"

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/sys/Log.h"
#include "engine/ui/Text.h"
#include "game/economy/AchievementItem.h"
#include "game/ui/LanguageManager.h"

namespace ze {

namespace {

// Empty parts are kept so that positions still match tiers: "a;;b" gives "a", "" and "b". Running
// i up to the size itself adds the last part.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t i = 0; i <= s.size(); ++i)
    if (i == s.size() || s[i] == sep) {
      parts.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  return parts;
}

}  // namespace

void AutoTranslateAchievement::UpdateChangeLanguage() {
  Text* name = GetComponent<Text>();
  Text* content = GetComponentInChildren<Text>(true);
  GameObject* parent = gameObject()->parentObject();
  AchievementItem* row = parent ? parent->GetComponent<AchievementItem>() : nullptr;
  if (!row) return;
  std::string type = "Type" + std::to_string(int(row->archivnetType));
  Log::Error("thay ngon ngu = " + LanguageManager::GetCurrentLanguage() + " type = " + type);
  if (name) name->text = LanguageManager::GetText("AchiName" + type);
  std::vector<std::string> parts = Split(LanguageManager::GetText("AchiContent" + type), ';');
  // levelDone must be 0 to 2 and also have a part; the sign is checked before the cast to size_t.
  if (content && row->levelDone >= 0 && size_t(row->levelDone) < parts.size() && row->levelDone <= 2)
    content->text = parts[size_t(row->levelDone)];
}

}  // namespace ze
