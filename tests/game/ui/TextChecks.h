#pragma once
// Checks a shown caption the way a player reads it: every character has a real glyph in
// the language's fonts, and the text fits its box at a readable size.
#include <string>

#include <gtest/gtest.h>

#include "engine/gfx/TextSystem.h"
#include "engine/ui/Text.h"

namespace ze::test {

inline std::u32string DecodeUtf8(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
    for (int k = 1; k < n && i + size_t(k) < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3F);
    out.push_back(cp);
    i += size_t(n);
  }
  return out;
}

// `text` has its fonts set to the language already.
inline void ExpectDrawsAndFits(const Text* t, TextSystem& text, int minReadable = 20) {
  TextStyle style;
  style.font = t->font == "Default" ? "default" : t->font;
  style.size = t->fontSize;
  style.wrap = t->wrap;
  style.bestFit = t->bestFit;
  style.minSize = t->minSize;
  style.maxSize = t->maxSize;
  for (char32_t cp : DecodeUtf8(t->text)) {
    if (cp == U' ' || cp == U'\u00a0' || cp == U'\n') continue;
    EXPECT_TRUE(text.Fonts().Provides(text.Fonts().FaceFor(style.font, cp), cp)) << "U+" << std::hex << unsigned(cp);
  }
  Vector2 box = t->rectTransform()->Size();
  style.size = text.FitSize(t->text, style, box);
  Vector2 block = text.Measure(t->text, style, style.wrap ? box.x : 0);
  EXPECT_LE(block.x, box.x + 1);
  EXPECT_LE(block.y, box.y + 1);
  EXPECT_GE(style.size, minReadable) << "squeezed too small to read";
}

}  // namespace ze::test
