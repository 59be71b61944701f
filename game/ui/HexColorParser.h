#pragma once
// Colours written as hexadecimal pairs "RRGGBB" or "RRGGBBAA" (no '#'). Alpha is
// opaque when its pair is absent; characters after the eighth are ignored and a
// pair that is not hexadecimal reads as 0.
#include <string_view>

#include "engine/sys/Math.h"

namespace ze {

class HexColorParser {
 public:
  static Color ParseHexColor(std::string_view text);
};

}  // namespace ze
