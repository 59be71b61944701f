#include "game/online/PlistParser.h"

#include <plist/plist.h>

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

}  // namespace

std::optional<std::map<std::string, std::string>> PlistParser::ReadPlistText(std::string_view text) {
  if (text.empty() || text.size() > 0x7fffffff) return std::nullopt;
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
    if (!key) break;
    out[key] = ValueText(val);
    free(key);
  }
  free(it);
  plist_free(root);
  return out;
}

}  // namespace ze
