#pragma once
// The ten display languages: index (what "IdCountry" stores, the settings screen's
// order) and code (what the localisation uses and "DEFAULT_LANGUAGE" stores).
#include <array>
#include <string_view>

namespace ze {

enum class LanguageId { EN = 0, DE = 1, CN = 2, ES = 3, FR = 4, IT = 5, JA = 6, KO = 7, PT = 8, RU = 9 };

inline constexpr std::array<std::string_view, 10> kLanguageCodes = {"EN", "DE", "CN", "ES", "FR",
                                                                    "IT", "JA", "KO", "PT", "RU"};
inline constexpr int kLanguageCount = int(kLanguageCodes.size());

// Index of a code, -1 when it is not one of the ten.
inline int LanguageIndexOf(std::string_view code) {
  for (int i = 0; i < kLanguageCount; ++i)
    if (kLanguageCodes[size_t(i)] == code) return i;
  return -1;
}

// The preference that stores the chosen language index.
inline constexpr const char* kIdCountryKey = "IdCountry";

}  // namespace ze
