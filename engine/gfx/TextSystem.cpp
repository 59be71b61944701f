/*
 * Turns UTF-8 text into a laid-out, rasterised image through SDL_ttf. Decode gives every character
 * a font face, Lay splits the glyphs into lines through BreakParagraph and sizes them with Width
 * and Metrics, and Fit repeats Lay to find the largest size that suits the box. Render runs all of
 * these and then composites shadow, outline and fill, while Measure and FitSize stop at the
 * numbers. Lines are index ranges into the glyph vector, so a Layout only makes sense together
 * with the glyphs it was made from. The three public entry points each trim the fonts once, before
 * fetching any.
 */
#include "engine/gfx/TextSystem.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/sys/Log.h"

namespace ze {
namespace {

// Keeps a runaway text (a log dumped into a label) from allocating gigabytes.
constexpr int kMaxImageSide = 4096;

// The leading byte tells the length and each further byte carries six bits: U+20AC becomes E2 82
// AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes UTF-8; malformed bytes become U+FFFD instead of ending the text.
std::vector<char32_t> DecodeUtf8(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = c;
    if (c >= 0x80) {
      // The top bits of the lead byte give the number of continuation bytes: 110 one, 1110 two,
      // 11110 three. Anything else from 0x80 up cannot start a character.
      if ((c >> 5) == 0x6) {
        extra = 1, cp = c & 0x1F;
      } else if ((c >> 4) == 0xE) {
        extra = 2, cp = c & 0x0F;
      } else if ((c >> 3) == 0x1E) {
        extra = 3, cp = c & 0x07;
      } else {
        extra = -1;
      }
    }
    // Only one byte is skipped after an error, here and below, so a valid character right behind a
    // broken one is still decoded.
    if (extra < 0 || i + extra >= s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Values above the Unicode range and surrogate halves are not characters, even when their
    // bytes are well formed.
    if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

bool IsSpace(char32_t c) { return c == ' ' || c == 0x3000; }

// Lines may break next to these characters without a space, subject to the two sets below.
bool IsCjk(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) ||   // Hangul Jamo
         (c >= 0x2E80 && c <= 0x9FFF) ||   // CJK radicals, punctuation, kana, ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||   // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
         (c >= 0x20000 && c <= 0x3FFFF);
}

// Characters that must not start a line (closing marks, small kana, prolonged sound).
bool NoBreakBefore(char32_t c) {
  static constexpr std::u32string_view kSet =
      U"、。，．！？：；）」』】〕〉》）］｝ー々ゝゞぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ…‥・,.!?:;)]}%";
  return kSet.find(c) != std::u32string_view::npos;
}

// Characters that must not end a line (opening marks).
bool NoBreakAfter(char32_t c) {
  static constexpr std::u32string_view kSet = U"（「『【〔〈《（［｛([{";
  return kSet.find(c) != std::u32string_view::npos;
}

// Column and row count 0, 1, 2 and serve as multiples of half the free space: MiddleRight is 5, so
// column 2 and row 1.
int Col(TextAlign a) { return static_cast<int>(a) % 3; }
int Row(TextAlign a) { return static_cast<int>(a) / 3; }

// Straight-alpha "over" of a TTF blended surface (ARGB8888) into an image.
void Composite(Bitmap& dst, SDL_Surface* src, int dx, int dy) {
  if (!src) return;
  if (src->format->format != SDL_PIXELFORMAT_ARGB8888) {
    // If the conversion fails, the nested call gets null and draws nothing.
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    Composite(dst, conv, dx, dy);
    SDL_FreeSurface(conv);
    return;
  }
  for (int y = 0; y < src->h; ++y) {
    const int ty = dy + y;
    if (ty < 0 || ty >= dst.h) continue;
    // Rows are stepped by pitch, which is in bytes and may exceed the width times four.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + y * src->pitch);
    for (int x = 0; x < src->w; ++x) {
      const uint32_t p = row[x];
      const uint8_t a = p >> 24;
      if (a == 0) continue;
      const int tx = dx + x;
      if (tx < 0 || tx >= dst.w) continue;
      const uint32_t rgba = PixRGBA((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, a);
      uint32_t& d = dst.At(tx, ty);
      // An untouched pixel takes the source as it is, so its colour is not mixed with that of a
      // transparent background.
      if (PixA(d) == 0) {
        d = rgba;
      } else {
        dst.BlendPixel(tx, ty, rgba);
      }
    }
  }
}

SDL_Color ToSdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace

std::vector<TextSystem::Glyph> TextSystem::Decode(std::string_view text, const std::string& role) {
  std::vector<Glyph> out;
  const std::vector<char32_t> cps = DecodeUtf8(text);
  out.reserve(cps.size());
  for (size_t i = 0; i < cps.size(); ++i) {
    char32_t c = cps[i];
    if (c == '\r') {
      // Drops the CR of a CR LF pair so it counts as one line break; a lone CR becomes a break
      // itself.
      if (i + 1 < cps.size() && cps[i + 1] == '\n') continue;
      c = '\n';
    }
    if (c == '\t') c = ' ';
    // A line break gets face -1, as it is never drawn; Lay cuts the text there.
    out.push_back({c, c == '\n' ? -1 : fonts_.FaceFor(role, c)});
  }
  return out;
}

// Sums the widths of the longest runs sharing a face, the same runs Render draws. Measuring a run
// whole keeps its kerning; a face without a font adds nothing.
float TextSystem::Width(const std::vector<Glyph>& g, int begin, int end, int size) {
  float total = 0;
  std::string run;
  int i = begin;
  while (i < end) {
    const int face = g[i].face;
    run.clear();
    int j = i;
    for (; j < end && g[j].face == face; ++j) AppendUtf8(run, g[j].cp);
    int w = 0, h = 0;
    if (TTF_Font* font = fonts_.Font(face, size)) TTF_SizeUTF8(font, run.c_str(), &w, &h);
    total += static_cast<float>(w);
    i = j;
  }
  return total;
}

void TextSystem::Metrics(const std::vector<Glyph>& g, Line& line, int primaryFace, int size, float spacing) {
  int ascent = 0, descent = 0, skip = 0;
  auto take = [&](int face) {
    TTF_Font* font = fonts_.Font(face, size);
    if (!font) return;
    ascent = std::max(ascent, TTF_FontAscent(font));
    descent = std::max(descent, -TTF_FontDescent(font));
    skip = std::max(skip, TTF_FontLineSkip(font));
  };
  // Starting from the primary face gives even a line without glyphs a height.
  take(primaryFace);
  int last = primaryFace;
  for (int i = line.begin; i < line.end; ++i) {
    if (g[i].face != last) take(last = g[i].face);
  }
  line.ascent = ascent;
  // With a line skip of 38, ascent plus descent of 40 and a spacing of 1.5, the height is 40 * 1.5
  // = 60.
  line.height = std::max(1, static_cast<int>(std::lround(std::max(skip, ascent + descent) * spacing)));
}

// Greedy line breaking of the range [begin, end), which holds no line break. It appends to the
// layout, and a maxWidth of 0 or less means no wrapping.
void TextSystem::BreakParagraph(const std::vector<Glyph>& g, int begin, int end, int size, float maxWidth,
                                Layout& layout) {
  std::vector<Line>& out = layout.lines;
  auto trimEnd = [&](int b, int e) {
    while (e > b && IsSpace(g[e - 1].cp)) --e;
    return e;
  };
  if (maxWidth <= 0) {
    out.push_back({begin, trimEnd(begin, end)});
    return;
  }
  // Needs i > begin, since it looks at the glyph before. The forbidden pairs come first and
  // override both the space rule and the CJK rule; a space never starts a token here, so it stays
  // with the word before it.
  auto canBreakBefore = [&](int i) {
    const char32_t prev = g[i - 1].cp, cur = g[i].cp;
    if (NoBreakBefore(cur) || NoBreakAfter(prev)) return false;
    if (IsSpace(prev) && !IsSpace(cur)) return true;
    return (IsCjk(prev) || IsCjk(cur)) && !IsSpace(cur);
  };
  int lineStart = begin;
  float lineWidth = 0;  // includes trailing spaces of the tokens so far
  int tokenStart = begin;
  while (tokenStart < end) {
    int tokenEnd = tokenStart + 1;
    while (tokenEnd < end && !canBreakBefore(tokenEnd)) ++tokenEnd;
    const int visibleEnd = trimEnd(tokenStart, tokenEnd);
    const float visible = Width(g, tokenStart, visibleEnd, size);
    // Trailing spaces do not count for the token being placed, but those of earlier tokens do.
    // With a limit of 100, "hello " at 55 and "world" at 48 give 103, so "world" moves down.
    if (lineStart < tokenStart && lineWidth + visible > maxWidth) {
      out.push_back({lineStart, trimEnd(lineStart, tokenStart)});
      lineStart = tokenStart;
      lineWidth = 0;
    }
    if (lineStart == tokenStart && visible > maxWidth) {
      layout.cutWord = true;
      // A word longer than the box is cut between characters; widths are measured
      // as whole runs because per-character advances do not add up exactly.
      int i = tokenStart + 1;
      // The first character is taken without a test, so each piece holds at least one and the loop
      // advances even when the box is narrower than a glyph.
      float w = Width(g, lineStart, i, size);
      for (; i < visibleEnd; ++i) {
        const float next = Width(g, lineStart, i + 1, size);
        if (next > maxWidth) {
          out.push_back({lineStart, i});
          lineStart = i;
          w = Width(g, lineStart, i + 1, size);
        } else {
          w = next;
        }
      }
      // The last piece stays open, so the next token may follow it on the same line.
      lineWidth = w + Width(g, visibleEnd, tokenEnd, size);
    } else {
      lineWidth += visible + Width(g, visibleEnd, tokenEnd, size);
    }
    tokenStart = tokenEnd;
  }
  if (lineStart < end || out.empty()) out.push_back({lineStart, trimEnd(lineStart, end)});
}

TextSystem::Layout TextSystem::Lay(const std::vector<Glyph>& g, const TextStyle& style, int size,
                                   float maxWidth) {
  Layout layout;
  const int primary = fonts_.FaceFor(style.font, 'A');
  const int n = static_cast<int>(g.size());
  int start = 0;
  // Runs one step past the last glyph so that the end of the text closes the final paragraph like
  // a line break does.
  for (int i = 0; i <= n; ++i) {
    if (i < n && g[i].cp != '\n') continue;
    BreakParagraph(g, start, i, size, style.wrap ? maxWidth : 0, layout);
    start = i + 1;
  }
  for (Line& line : layout.lines) {
    line.width = Width(g, line.begin, line.end, size);
    Metrics(g, line, primary, size, style.lineSpacing);
    layout.width = std::max(layout.width, line.width);
    layout.height += static_cast<float>(line.height);
  }
  return layout;
}

// Binary search, which relies on a size that fails ruling out all larger ones. In 10..40 it tries
// 25; if that fits, 33; if that does not, 29. When nothing fits, the result is the minimum size.
int TextSystem::Fit(const std::vector<Glyph>& glyphs, const TextStyle& style, Vector2 box) {
  if (!style.bestFit) return std::max(1, style.size);
  int lo = std::max(1, style.minSize), hi = std::max(lo, style.maxSize);
  int best = lo;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    const Layout l = Lay(glyphs, style, mid, box.x);
    // Cutting a word to make it fit reads worse than a smaller size.
    if (!l.cutWord && l.width <= box.x + 0.5f && l.height <= box.y + 0.5f) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

Vector2 TextSystem::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
  fonts_.Trim();
  // Uses style.size even when bestFit is set, as there is no box to fit.
  const Layout l = Lay(Decode(text, style.font), style, std::max(1, style.size), maxWidth);
  return {std::ceil(l.width), l.height};
}

int TextSystem::FitSize(std::string_view text, const TextStyle& style, Vector2 box) {
  fonts_.Trim();
  return Fit(Decode(text, style.font), style, box);
}

TextImage TextSystem::Render(std::string_view text, const TextStyle& style, Vector2 box) {
  fonts_.Trim();
  TextImage result;
  const std::vector<Glyph> g = Decode(text, style.font);
  const int size = Fit(g, style, box);
  const Layout layout = Lay(g, style, size, box.x);
  result.fontSize = size;
  result.lines = static_cast<int>(layout.lines.size());
  result.blockSize = {std::ceil(layout.width), layout.height};

  // A thin outline still gets one pixel: 0.3 rounds to 0 and is raised to 1.
  const int outline = style.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(style.outlineWidth))) : 0;
  const int sx = style.shadow ? static_cast<int>(std::lround(style.shadowOffset.x)) : 0;
  const int sy = style.shadow ? static_cast<int>(std::lround(style.shadowOffset.y)) : 0;
  // Grows the image on the sides the effects reach. An outline of 1 with a shadow at (-3, 2) gives
  // left 4, right 1, top 1, bottom 3.
  const int padL = outline + std::max(0, -sx), padR = outline + std::max(0, sx);
  const int padT = outline + std::max(0, -sy), padB = outline + std::max(0, sy);
  const int blockW = static_cast<int>(result.blockSize.x), blockH = static_cast<int>(std::ceil(layout.height));
  // A block of 120 centred in a box of 200 starts at 40; with a left padding of 4 the image starts
  // at 36. Text larger than its box gives negative values when centred or set right or low.
  const float bx = std::round(Col(style.align) * (box.x - result.blockSize.x) / 2.0f);
  const float by = std::round(Row(style.align) * (box.y - layout.height) / 2.0f);
  result.offset = {bx - padL, by - padT};

  bool anyInk = false;
  for (const Line& l : layout.lines) {
    for (int i = l.begin; i < l.end && !anyInk; ++i) anyInk = !IsSpace(g[i].cp);
  }
  // Here and at the size limit the result carries its measurements and offset but no image.
  if (!anyInk) return result;
  const int w = blockW + padL + padR, h = blockH + padT + padB;
  if (w > kMaxImageSide || h > kMaxImageSide) {
    Log::Warning("Text too large to draw (" + std::to_string(w) + "x" + std::to_string(h) + ")");
    return result;
  }
  result.image = Bitmap(w, h);

  enum class Pass { Shadow, Outline, Fill };
  std::string run;
  // Back to front: each pass is composited over the ones before it.
  for (Pass pass : {Pass::Shadow, Pass::Outline, Pass::Fill}) {
    if (pass == Pass::Shadow && !style.shadow) continue;
    if (pass == Pass::Outline && outline == 0) continue;
    // The shadow falls from the outlined shape when there is one.
    const int stroke = pass == Pass::Fill ? 0 : outline;
    const SDL_Color color = ToSdl(pass == Pass::Shadow    ? style.shadowColor
                                  : pass == Pass::Outline ? style.outlineColor
                                                          : style.color);
    // A stroked glyph surface is larger by the stroke on each side, so it moves back by that much
    // to stay centred on the fill. With a left padding of 4 and a stroke of 1, the outline starts
    // at 3 and the fill at 4; a shadow at -3 starts at 0.
    const int shiftX = padL - stroke + (pass == Pass::Shadow ? sx : 0);
    const int shiftY = padT - stroke + (pass == Pass::Shadow ? sy : 0);
    float top = 0;
    for (const Line& line : layout.lines) {
      // Aligns the line within the block; the block's place in the box is already in the offset.
      float x = std::round(Col(style.align) * (layout.width - line.width) / 2.0f);
      int i = line.begin;
      while (i < line.end) {
        const int face = g[i].face;
        run.clear();
        bool ink = false;
        int j = i;
        for (; j < line.end && g[j].face == face; ++j) {
          AppendUtf8(run, g[j].cp);
          ink = ink || !IsSpace(g[j].cp);
        }
        TTF_Font* plain = fonts_.Font(face, size);
        TTF_Font* font = stroke ? fonts_.Font(face, size, stroke) : plain;
        if (plain && font) {
          if (ink) {
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, run.c_str(), color);
            // Puts all faces of a line on one baseline: with a line ascent of 30, a face of ascent
            // 24 is drawn 6 pixels lower.
            const int y = static_cast<int>(top) + line.ascent - TTF_FontAscent(plain);
            Composite(result.image, s, static_cast<int>(x) + shiftX, y + shiftY);
            SDL_FreeSurface(s);
          }
          int rw = 0, rh = 0;
          // Advancing by the plain font's width, in every pass and also for runs of spaces, keeps
          // shadow, outline and fill aligned.
          TTF_SizeUTF8(plain, run.c_str(), &rw, &rh);
          x += static_cast<float>(rw);
        }
        i = j;
      }
      top += static_cast<float>(line.height);
    }
  }
  return result;
}

}  // namespace ze
