/*
 * Turns the top level of an XML property list into a map of texts, using libplist. ReadPlistText
 * first runs IsAcceptableText on the raw bytes, then parses, walks the dictionary once and copies
 * each value out through ValueText. The parsed tree is freed before returning, so the map must
 * hold copies and no pointers into it.
 */
#include "game/online/PlistParser.h"

#include <plist/plist.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace ze {

namespace {

std::string ValueText(plist_t node) {
  switch (plist_get_node_type(node)) {
    case PLIST_STRING: {
      char* s = nullptr;
      plist_get_string_val(node, &s);
      std::string out = s ? s : "";
      // libplist hands out an allocated copy of the string, which the caller must free.
      free(s);
      return out;
    }
    case PLIST_UINT: {
      uint64_t v = 0;
      plist_get_uint_val(node, &v);
      // libplist keeps negative integers in the same node type, as two's complement.
      return std::to_string(static_cast<int64_t>(v));
    }
    case PLIST_REAL: {
      double d = 0;
      plist_get_real_val(node, &d);
      char buf[64];
      std::snprintf(buf, sizeof buf, "%.15g", d);
      return buf;
    }
    case PLIST_BOOLEAN: {
      uint8_t b = 0;
      plist_get_bool_val(node, &b);
      return b ? "True" : "False";
    }
    default:
      return "";
  }
}

// Only the text is lowered, so word must be given in lower case or it can never match.
bool ContainsNoCase(std::string_view text, std::string_view word) {
  if (word.size() > text.size()) return false;
  for (size_t i = 0; i + word.size() <= text.size(); ++i) {
    size_t k = 0;
    while (k < word.size() && std::tolower(static_cast<unsigned char>(text[i + k])) == word[k]) ++k;
    if (k == word.size()) return true;
  }
  return false;
}

}  // namespace

bool PlistParser::IsAcceptableText(std::string_view text) {
  // The upper limit also keeps the cast to uint32_t in ReadPlistText from cutting the size.
  if (text.empty() || text.size() > 0x7fffffff) return false;
  // libplist aborts the process on a NUL inside a string.
  if (text.find('\0') != std::string_view::npos) return false;
  std::string_view rest = text;
  if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t' || rest.front() == '\r' || rest.front() == '\n'))
    rest.remove_prefix(1);
  // Binary lists begin with "bplist", so asking for "<" first turns them away.
  if (rest.empty() || rest.front() != '<') return false;
  // The standard "<!DOCTYPE plist ...>" line stays allowed; declarations of entities or an
  // internal subset are not, so nothing can make the reader expand or fetch anything.
  if (ContainsNoCase(rest, "<!entity")) return false;
  for (size_t at = 0;;) {
    size_t open = rest.find("<!", at);
    if (open == std::string_view::npos) break;
    // Comments are skipped as a whole, since a ">" or "[" inside one is no part of a declaration;
    // an unclosed comment refuses the text.
    if (rest.substr(open, 4) == "<!--") {
      size_t end = rest.find("-->", open + 4);
      if (end == std::string_view::npos) return false;
      at = end + 3;
      continue;
    }
    size_t close = rest.find('>', open);
    if (close == std::string_view::npos) return false;
    std::string_view decl = rest.substr(open, close - open);
    if (decl.find('[') != std::string_view::npos && !ContainsNoCase(decl, "<![cdata[")) return false;
    if (ContainsNoCase(decl, "<!doctype") && !ContainsNoCase(decl, "<!doctype plist")) return false;
    at = close + 1;
  }
  return true;
}

std::optional<std::map<std::string, std::string>> PlistParser::ReadPlistText(std::string_view text) {
  if (!IsAcceptableText(text)) return std::nullopt;
  plist_t root = nullptr;
  plist_from_memory(text.data(), uint32_t(text.size()), &root);
  if (!root) return std::nullopt;
  if (plist_get_node_type(root) != PLIST_DICT) {
    plist_free(root);
    return std::nullopt;
  }
  std::map<std::string, std::string> out;
  plist_dict_iter it = nullptr;
  plist_dict_new_iter(root, &it);
  for (;;) {
    char* key = nullptr;
    plist_t val = nullptr;
    plist_dict_next_item(root, it, &key, &val);
    // A null key marks the end of the dictionary.
    if (!key) break;
    out[key] = ValueText(val);
    // The key is an allocated copy to free on each round, while val still belongs to root and must
    // not be freed here.
    free(key);
  }
  free(it);
  plist_free(root);
  return out;
}

}  // namespace ze
