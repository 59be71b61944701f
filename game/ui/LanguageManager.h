#pragma once
// Display texts of the current language, by key ("592", "AchiNameType3").
//
// One XML text resource per language code, at "lang/<code>": the document's first
// node is the XML declaration, its second the root element; the root's first child
// is the container, and every child element of the container named "TextKey" is one
// entry: key = attribute "name", text = inner text of the entry's first child node.
// A key defined more than once shows a duplicate notice instead of any of its texts;
// an entry with empty content shows a "No Text for" notice; an empty element adds
// nothing. A missing key reads as key + "[" + code + "] No Text defined".
//
// A language whose resource is missing or unusable never becomes current: the
// previous table and code stay, and nothing is saved. Main thread only.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ze {

class LanguageManager {
 public:
  using Table = std::map<std::string, std::string, std::less<>>;

  // Text of key in the current language; loads the table first when it is empty.
  static std::string GetText(std::string_view key);
  static const std::string& GetCurrentLanguage();
  static const std::string& GetLanguage() { return GetCurrentLanguage(); }
  // Switches to code (reloading only when it differs) and saves it under
  // "DEFAULT_LANGUAGE". False, with nothing changed or saved, when the code's
  // resource is missing or unusable.
  static bool SetLanguage(std::string_view code);
  // Loads the current language's table when it is not loaded yet.
  static void EnsureLoaded();
  // Whether code has a usable resource (without switching to it).
  static bool HasLanguage(std::string_view code);

  // Reads one language document into out. False when it does not parse or lacks
  // the declaration, root or container (out is then left empty).
  static bool ParseDocument(std::string_view xml, Table& out);

  // Run after every switch to another code (the renderer picks regional glyphs).
  static inline std::function<void(const std::string& code)> onLanguageChanged;

  // Back to the start state: empty table, "EN" (tests and restarts).
  static void Reset();

  static constexpr std::string_view kPrefKey = "DEFAULT_LANGUAGE";

 private:
  static bool LoadTable(const std::string& code, Table& out);
};

}  // namespace ze
