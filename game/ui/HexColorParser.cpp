#include "game/ui/HexColorParser.h"

namespace ze {

namespace {

int Digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Byte of pair i (characters 2i, 2i+1); `missing` when the text is shorter.
int Pair(std::string_view t, size_t i, int missing) {
  if (t.size() < 2 * i + 2) return missing;
  int hi = Digit(t[2 * i]), lo = Digit(t[2 * i + 1]);
  return hi < 0 || lo < 0 ? 0 : hi * 16 + lo;
}

}  // namespace

Color HexColorParser::ParseHexColor(std::string_view text) {
  return {Pair(text, 0, 0) / 255.f, Pair(text, 1, 0) / 255.f, Pair(text, 2, 0) / 255.f, Pair(text, 3, 255) / 255.f};
}

}  // namespace ze
