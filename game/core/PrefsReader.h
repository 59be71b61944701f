#pragma once
// Reads a preference with a caller's default. The default is never written to the store:
// a key stays missing until some operation writes it. Nothing here flushes the store.
#include <string_view>

namespace ze {

struct PrefsReader {
  // Progress and balances (the reached level 1..300, a level's stars 0..3, hearts 0..5,
  // balances and booster counts not negative) are range-checked: a value outside is
  // written back repaired, with one log line per key.
  static int GetInt(std::string_view key, int def);
  static float GetFloat(std::string_view key, float def);
  // True exactly when the stored int is 1; `def` when the key is missing.
  static bool GetBool(std::string_view key, bool def);
  static void SetBool(std::string_view key, bool value);
};

}  // namespace ze
