/*
 * Turns bytes into Base64 text by regrouping 24 bits at a time into four 6-bit indexes, and reads
 * such text back through a bit accumulator. Neither direction keeps state between calls, and
 * decoding reports bad input as nullopt instead of returning the bytes read so far.
 */
#include "engine/sys/Base64.h"

#include <cstdint>

namespace ze {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    uint32_t v = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 | uint8_t(bytes[i + 2]);
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  // Zero, one or two bytes are left. They sit at the top of the group, so the missing low bits
  // read as zero: "M" (0x4D) gives indexes 19 and 16, hence "TQ==".
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
    if (rest == 2) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size() / 4 * 3);
  uint32_t acc = 0;
  int count = 0;     // characters in the current group
  int padding = 0;   // "=" seen; nothing but blanks and "=" may follow
  for (char c : text) {
    if (IsBlank(c)) continue;
    if (c == '=') {
      ++padding;
      continue;
    }
    if (padding) return std::nullopt;
    const int v = ValueOf(c);
    if (v < 0) return std::nullopt;
    acc = acc << 6 | uint32_t(v);
    if (++count == 4) {
      out += char(acc >> 16);
      out += char((acc >> 8) & 0xff);
      out += char(acc & 0xff);
      acc = 0;
      count = 0;
    }
  }
  if (count == 1) return std::nullopt;
  // Padding, once present, must complete the last group exactly: "TQ==" passes, "TQ=" and "TWFu="
  // do not.
  if (padding && (count == 0 || count + padding != 4)) return std::nullopt;
  // Two characters carry 12 bits, of which the low 4 are filler; three carry 18 and drop 2.
  if (count == 2) out += char(acc >> 4);
  if (count == 3) {
    out += char(acc >> 10);
    out += char((acc >> 2) & 0xff);
  }
  return out;
}

}  // namespace ze
