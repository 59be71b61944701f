#pragma once
// Calls from game state into the presentation services (sounds, texts, language), made
// through hooks so this folder does not depend on that one. The presentation services
// install them at start-up; an unset hook falls back to silence, the key itself, or the
// built-in language order.
#include <functional>
#include <string>
#include <string_view>

namespace ze {

struct CoreHooks {
  // Plays a named effect of the sound manager ("SoundButtonClick", "Sound_ButtonPlay").
  static inline std::function<void(std::string_view clip)> playSound;
  // Text of a localisation key in the current language.
  static inline std::function<std::string(std::string_view key)> text;
  // Switches the display language by code ("EN", "DE", ...).
  static inline std::function<void(std::string_view code)> setLanguage;
  // Index of a language code as the settings screen numbers them.
  static inline std::function<int(std::string_view code)> languageIndex;
  // Re-reads the current language (after setLanguage).
  static inline std::function<void()> getCurrentLanguage;

  static void PlaySound(std::string_view clip) {
    if (playSound) playSound(clip);
  }
  static std::string Text(std::string_view key) { return text ? text(key) : std::string(key); }
  static void SetLanguage(std::string_view code) {
    if (setLanguage) setLanguage(code);
  }
  static int LanguageIndex(std::string_view code) {
    if (languageIndex) return languageIndex(code);
    constexpr std::string_view order[] = {"EN", "DE", "ES", "FR", "IT", "JA", "KO", "PT", "RU", "CN"};
    for (int i = 0; i < 10; ++i)
      if (order[i] == code) return i;
    return 0;
  }
  static void GetCurrentLanguage() {
    if (getCurrentLanguage) getCurrentLanguage();
  }
};

}  // namespace ze
