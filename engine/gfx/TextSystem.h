#pragma once
// Lays out and rasterises text with SDL_ttf: per-codepoint font fallback
// (FontSet), word wrapping (CJK may break between any two characters, with
// the usual no-break-before punctuation), nine-way alignment in a box, best
// fit, outline and shadow. Works on CPU images only; GfxDevice caches the
// results as textures. Sizes are canvas pixels.
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/FontSet.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Bitmap.h"

namespace ze {

struct TextImage {
  Bitmap image;         // empty when nothing visible is drawn (blank text, no fonts)
  Vector2 offset;      // where the image's top-left sits relative to the box's top-left
  Vector2 blockSize;   // laid-out text without outline and shadow
  int fontSize = 0;    // the size used, after best fit
  int lines = 0;
};

class TextSystem {
 public:
  FontSet& Fonts() { return fonts_; }

  // Preferred size of the text at style.size; wraps at maxWidth when
  // style.wrap and maxWidth > 0. For layout of auto-sized boxes.
  Vector2 Measure(std::string_view text, const TextStyle& style, float maxWidth = 0);
  // The size the text is set at in a box of `box`: style.size, or with best
  // fit the largest size in [minSize, maxSize] that fits (minSize if none does).
  int FitSize(std::string_view text, const TextStyle& style, Vector2 box);
  // Lays the text out in a box of `box` and draws it in style.color, with
  // outline and shadow when the style asks for them.
  TextImage Render(std::string_view text, const TextStyle& style, Vector2 box);

 private:
  struct Glyph {
    char32_t cp;
    int face;
  };
  struct Line {
    int begin = 0, end = 0;  // glyph range, trailing spaces and the newline left out
    float width = 0;
    int ascent = 0, height = 0;
  };
  struct Layout {
    std::vector<Line> lines;
    float width = 0, height = 0;
    bool cutWord = false;  // a word wider than the box was cut between characters
  };

  std::vector<Glyph> Decode(std::string_view text, const std::string& role);
  Layout Lay(const std::vector<Glyph>& glyphs, const TextStyle& style, int size, float maxWidth);
  void BreakParagraph(const std::vector<Glyph>& g, int begin, int end, int size, float maxWidth,
                      Layout& out);
  // Advance width of glyphs [begin, end) at `size`, measured per font run.
  float Width(const std::vector<Glyph>& g, int begin, int end, int size);
  void Metrics(const std::vector<Glyph>& g, Line& line, int primaryFace, int size, float spacing);
  int Fit(const std::vector<Glyph>& glyphs, const TextStyle& style, Vector2 box);

  FontSet fonts_;
};

}  // namespace ze
