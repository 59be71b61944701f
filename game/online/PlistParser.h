#pragma once
// Reader of Apple property lists (XML or binary) whose top level is a dictionary.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ze {

struct PlistParser {
  // Entry name -> the entry's value as text (strings as they are, integers and reals in
  // decimal, booleans "True"/"False"; arrays and dictionaries as ""). nullopt when the
  // text does not parse or its top level is not a dictionary.
  static std::optional<std::map<std::string, std::string>> ReadPlistText(std::string_view text);
};

}  // namespace ze
