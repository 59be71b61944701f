#include "game/core/PrefsReader.h"

#include "engine/prefs/PlayerPrefs.h"

namespace ze {

int PrefsReader::GetInt(std::string_view key, int def) {
  return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetInt(key, def) : def;
}

float PrefsReader::GetFloat(std::string_view key, float def) {
  return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetFloat(key, def) : def;
}

bool PrefsReader::GetBool(std::string_view key, bool def) {
  return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetInt(key) == 1 : def;
}

void PrefsReader::SetBool(std::string_view key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

}  // namespace ze
