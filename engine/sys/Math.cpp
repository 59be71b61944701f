/*
 * Turns hex colour text into float channels, checking every character before any digit is used and
 * leaving out untouched on failure.
 */
#include "engine/sys/Math.h"

namespace ze {

static int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

bool Color::FromHex(std::string_view hex, Color& out) {
  if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
  for (char ch : hex)
    if (HexDigit(ch) < 0) return false;
  auto byte = [&](size_t i) { return float(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])) / 255.f; };
  if (hex.size() == 3) {
    // One digit over 15 equals the doubled digit over 255: '8' gives 8/15, the same as 0x88 / 255.
    out = {HexDigit(hex[0]) / 15.f, HexDigit(hex[1]) / 15.f, HexDigit(hex[2]) / 15.f, 1};
    return true;
  }
  if (hex.size() != 6 && hex.size() != 8) return false;
  out = {byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 1.f};
  return true;
}

}  // namespace ze
