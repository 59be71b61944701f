/*
 * Keeps one table of texts and its language code in a single shared State. GetText fills the table
 * on demand through EnsureLoaded, and SetLanguage replaces it. Both use LoadTable, which fetches
 * the resource and hands it to ParseDocument, and both fill a separate table first, so a failed
 * load never damages the one in use.
 */
#include "game/ui/LanguageManager.h"

#include <pugixml.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/sys/Log.h"

namespace ze {

namespace {

struct State {
  LanguageManager::Table table;
  std::string current = "EN";
};

State& S() {
  // Constructed on the first call, so it is ready whenever a caller first needs it.
  static State s;
  return s;
}

bool IsText(const pugi::xml_node& n) { return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata; }

// Text of a node and everything below it, in document order. A walk without recursion,
// so no nesting depth can exhaust the stack.
std::string InnerText(const pugi::xml_node& top) {
  if (IsText(top)) return top.value();
  std::string out;
  pugi::xml_node n = top.first_child();
  while (n && n != top) {
    if (IsText(n)) out += n.value();
    if (n.first_child()) {
      n = n.first_child();
      continue;
    }
    while (n != top && !n.next_sibling()) n = n.parent();
    // Back at top the walk is finished; going on would read top's own siblings.
    if (n == top) break;
    n = n.next_sibling();
  }
  return out;
}

void ParseContainer(const pugi::xml_node& container, LanguageManager::Table& table) {
  for (pugi::xml_node entry : container.children()) {
    if (entry.type() != pugi::node_element || std::string_view(entry.name()) != "TextKey") continue;
    pugi::xml_attribute name = entry.attribute("name");
    if (!name) continue;
    pugi::xml_node first = entry.first_child();
    if (!first) continue;
    std::string key = name.value();
    // Only the first child counts: plain text followed by a nested element yields just the plain
    // text.
    std::string text = InnerText(first);
    auto it = table.find(key);
    if (it == table.end()) {
      // The text is empty when the first child holds none, as with an empty CDATA section.
      table.emplace(key, text.empty() ? "No Text for " + key + " found" : text);
    } else {
      it->second = key + " has been found multiple times in the XML allowed only once!";
    }
  }
}

}  // namespace

bool LanguageManager::ParseDocument(std::string_view xml, Table& out) {
  out.clear();
  pugi::xml_document doc;
  pugi::xml_parse_result ok =
      doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
  if (!ok) return false;
  pugi::xml_node decl = doc.first_child();
  if (!decl || decl.type() != pugi::node_declaration) return false;
  pugi::xml_node root = decl.next_sibling();
  if (!root) return false;
  pugi::xml_node container = root.first_child();
  if (!container) return false;
  ParseContainer(container, out);
  return true;
}

bool LanguageManager::LoadTable(const std::string& code, Table& out) {
  std::optional<std::string> text = Resources::LoadText("lang/" + code);
  if (!text) {
    Log::Warning("language file for " + code + " is missing");
    return false;
  }
  if (!ParseDocument(*text, out)) {
    Log::Warning("language file for " + code + " is not a usable document");
    return false;
  }
  return true;
}

void LanguageManager::EnsureLoaded() {
  State& s = S();
  // An empty table counts as not loaded, so after a failed load the next GetText tries again.
  if (!s.table.empty()) return;
  Table fresh;
  if (LoadTable(s.current, fresh)) s.table = std::move(fresh);
}

std::string LanguageManager::GetText(std::string_view key) {
  EnsureLoaded();
  State& s = S();
  auto it = s.table.find(key);
  if (it == s.table.end() || it->second.empty())
    return std::string(key) + "[" + s.current + "] No Text defined";
  return it->second;
}

// The reference points into the shared state, so its content changes with the next switch or
// Reset.
const std::string& LanguageManager::GetCurrentLanguage() { return S().current; }

bool LanguageManager::HasLanguage(std::string_view code) {
  // The whole document is parsed into a throwaway table, so this costs as much as loading the
  // language.
  Table probe;
  return LoadTable(std::string(code), probe);
}

bool LanguageManager::SetLanguage(std::string_view code) {
  State& s = S();
  if (code != s.current) {
    Table fresh;
    if (!LoadTable(std::string(code), fresh)) return false;
    s.current = std::string(code);
    s.table = std::move(fresh);
    // Code and table are both in place by now, so the callback can already fetch texts in the new
    // language.
    if (onLanguageChanged) onLanguageChanged(s.current);
  }
  // Choosing the current code comes straight here: it is saved without loading anything or running
  // the callback.
  PlayerPrefs::SetString(kPrefKey, code);
  return true;
}

// The saved preference and onLanguageChanged are left as they are.
void LanguageManager::Reset() {
  S().table.clear();
  S().current = "EN";
}

}  // namespace ze
