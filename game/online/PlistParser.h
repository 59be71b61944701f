#pragma once
// Reader of Apple property lists in XML whose top level is a dictionary. The text is
// checked before the parser sees it: no NUL byte, XML only (no binary lists), and no
// entity declaration or internal DTD subset (the usual "<!DOCTYPE plist ...>" is fine).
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
  // The check above: false when the text is not handed to the parser at all.
  static bool IsAcceptableText(std::string_view text);
};

}  // namespace ze
