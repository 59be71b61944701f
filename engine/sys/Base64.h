#pragma once
// Base64 text (RFC 4648, "+/" alphabet, "=" padding) to bytes and back.
#include <optional>
#include <string>
#include <string_view>

namespace ze {

class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  // Blanks and line breaks between groups are skipped; padding may be left out.
  // nullopt for any other character outside the alphabet, misplaced padding or a
  // dangling single character.
  static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace ze
