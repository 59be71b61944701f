// Every language file reads cleanly and holds every key the game's code and content
// ask for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "game/ui/LanguageId.h"
#include "game/ui/LanguageManager.h"

namespace ze {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Keys whose suffix is a kind name, built in code as prefix + "TypeN".
const std::pair<std::string, int> kBuiltKeys[] = {{"AchiName", 33}, {"AchiContent", 33}, {"Daily", 18}};

// Adds the string literals of one call's argument list: whole keys, and the
// expansions of a known prefix that is followed by '+'.
void CollectLiterals(const std::string& args, std::set<std::string>& keys) {
  static const std::regex literal("\"([^\"\\\\]*)\"");
  for (auto it = std::sregex_iterator(args.begin(), args.end(), literal); it != std::sregex_iterator(); ++it) {
    std::string text = (*it)[1];
    size_t after = size_t(it->position() + it->length());
    while (after < args.size() && args[after] == ' ') ++after;
    size_t before = size_t(it->position());
    while (before > 0 && args[before - 1] == ' ') --before;
    bool prefix = after < args.size() && args[after] == '+';
    bool suffix = before > 0 && args[before - 1] == '+';
    if (prefix) {
      for (auto& [p, n] : kBuiltKeys)
        if (text == p)
          for (int i = 1; i <= n; ++i) keys.insert(p + "Type" + std::to_string(i));
    } else if (!suffix && !text.empty()) {
      keys.insert(text);
    }
  }
}

// Literal keys passed to the text lookups anywhere in the game's code.
std::set<std::string> KeysInCode() {
  std::set<std::string> keys;
  const fs::path root = fs::path(ZESTREL_SOURCE_DIR) / "game";
  for (auto& e : fs::recursive_directory_iterator(root)) {
    if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
    const std::string src = Read(e.path());
    for (const char* call : {"GetText(", "SetTextItem(", "CoreHooks::Text("}) {
      for (size_t at = src.find(call); at != std::string::npos; at = src.find(call, at + 1)) {
        size_t open = at + std::string(call).size(), i = open;
        int depth = 1;
        for (; i < src.size() && depth > 0; ++i) depth += src[i] == '(' ? 1 : src[i] == ')' ? -1 : 0;
        std::string args = src.substr(open, i - open - 1);
        // SetTextItem(label, key): only the key is a text key.
        if (std::string(call) == "SetTextItem(") args = args.substr(args.find(',') + 1);
        CollectLiterals(args, keys);
      }
    }
  }
  return keys;
}

// Keys named by the text components of scenes and templates.
std::set<std::string> KeysInContent() {
  std::set<std::string> keys;
  static const std::regex field("\"keyTranslate\"\\s*:\\s*\"([^\"]+)\"");
  for (auto& e : fs::recursive_directory_iterator(fs::path(ZESTREL_SOURCE_DIR) / "assets")) {
    if (e.path().extension() != ".json") continue;
    const std::string text = Read(e.path());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), field); it != std::sregex_iterator(); ++it)
      keys.insert((*it)[1]);
  }
  return keys;
}

LanguageManager::Table LoadFile(std::string_view code) {
  LanguageManager::Table t;
  std::string xml = Read(fs::path(ZESTREL_SOURCE_DIR) / "assets/lang" / (std::string(code) + ".xml"));
  EXPECT_TRUE(LanguageManager::ParseDocument(xml, t)) << code;
  return t;
}

TEST(LanguageFiles, EveryLanguageHoldsEveryKeyOnce) {
  const LanguageManager::Table en = LoadFile("EN");
  ASSERT_GT(en.size(), 100u);
  for (std::string_view code : kLanguageCodes) {
    SCOPED_TRACE(std::string(code));
    const LanguageManager::Table t = LoadFile(code);
    for (auto& [key, text] : t) {
      EXPECT_TRUE(en.count(key)) << key << " is not in EN";
      EXPECT_EQ(text.find("has been found multiple times"), std::string::npos) << key;
      EXPECT_EQ(text.rfind("No Text for", 0), std::string::npos) << key;
    }
    for (auto& [key, text] : en) EXPECT_TRUE(t.count(key)) << key;
  }
}

TEST(LanguageFiles, EveryKeyTheGameAsksForExists) {
  std::set<std::string> keys = KeysInCode();
  std::set<std::string> content = KeysInContent();
  keys.insert(content.begin(), content.end());
  // The collector must see the screens' keys, or it is looking in the wrong place.
  ASSERT_TRUE(keys.count("556") && keys.count("599a") && keys.count("AchiNameType33"));
  for (std::string_view code : kLanguageCodes) {
    const LanguageManager::Table t = LoadFile(code);
    for (const std::string& key : keys) EXPECT_TRUE(t.count(key)) << code << " lacks " << key;
  }
}

}  // namespace
}  // namespace ze
