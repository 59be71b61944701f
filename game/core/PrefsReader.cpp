/*
 * Reads preferences through a table of allowed ranges. An integer read looks its key up in that
 * table, and a value outside its range is clamped, stored back and logged once per key per run.
 * Floats and booleans bypass the table, and a missing key gives the caller's default without a
 * range check.
 */
#include "game/core/PrefsReader.h"

#include <climits>
#include <set>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/Log.h"
#include "game/core/PrefKeys.h"

namespace ze {

namespace {

struct Range {
  std::string_view key;
  bool prefix;  // the key followed by a level number
  int lo, hi;
};

// Stored values that a damaged store, an old build or an edited file could take out of
// what the game can show.
constexpr Range kRanges[] = {
    {PrefKeys::Levels, false, 1, 300},          {PrefKeys::NumberStar, true, 0, 3},
    {PrefKeys::PlayerCoins, false, 0, INT_MAX}, {PrefKeys::PlayerGems, false, 0, INT_MAX},
    {PrefKeys::PlayerHeart, false, 0, 5},       {PrefKeys::NumberFastCook, false, 0, INT_MAX},
    {PrefKeys::NumberDoubleCoin, false, 0, INT_MAX}, {PrefKeys::NumberNotFire, false, 0, INT_MAX},
};

// Returns null for a key without limits, which GetInt then passes through unchanged.
const Range* RangeOf(std::string_view key) {
  for (const Range& r : kRanges) {
    if (!r.prefix && key == r.key) return &r;
    // A prefix entry needs at least one character after it, all digits: "numberStar12" matches,
    // "numberStar" alone does not.
    if (r.prefix && key.size() > r.key.size() && key.substr(0, r.key.size()) == r.key &&
        key.find_first_not_of("0123456789", r.key.size()) == std::string_view::npos)
      return &r;
  }
  return nullptr;
}

}  // namespace

int PrefsReader::GetInt(std::string_view key, int def) {
  if (!PlayerPrefs::HasKey(key)) return def;
  const int v = PlayerPrefs::GetInt(key, def);
  const Range* r = RangeOf(key);
  if (!r || (v >= r->lo && v <= r->hi)) return v;
  // Clamps to the nearer bound: a stored "Levels" of 350 becomes 300, and -2 becomes 1.
  const int fixed = v < r->lo ? r->lo : r->hi;
  PlayerPrefs::SetInt(key, fixed);
  // Limits only the logging; a key that goes bad again is still repaired.
  static std::set<std::string, std::less<>> logged;
  if (logged.insert(std::string(key)).second)
    Log::Warning("stored " + std::string(key) + " was " + std::to_string(v) + ", out of " + std::to_string(r->lo) +
                 ".." + std::to_string(r->hi) + "; repaired to " + std::to_string(fixed));
  return fixed;
}

float PrefsReader::GetFloat(std::string_view key, float def) {
  return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetFloat(key, def) : def;
}

bool PrefsReader::GetBool(std::string_view key, bool def) {
  return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetInt(key) == 1 : def;
}

void PrefsReader::SetBool(std::string_view key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

}  // namespace ze
