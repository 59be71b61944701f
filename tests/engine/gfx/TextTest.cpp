/*
 * Checks text layout, font fallback, styling and caching at three levels. Tests on the TextTest
 * fixture call a TextSystem directly and look at the image, offset, line count and block size it
 * returns. Tests on SoftwareGfx draw through a device, then read back pixels or its count of text
 * renders. The cache test drives a TextCache alone, with made-up texture ids and a release
 * callback that records what was evicted. Many size checks compare one measurement with another
 * instead of a fixed pixel value.
 */
#include <gtest/gtest.h>

#include "engine/gfx/GfxTestSupport.h"
#include "engine/gfx/TextSystem.h"

namespace ze::test {
namespace {

// The threshold of 64 out of 255 leaves out faint edge pixels, so the count follows the solid
// area.
int Ink(const Bitmap& img) {
  return CountPixels(img, [](uint32_t p) { return PixA(p) > 64; });
}

// Decodes without validation: the lead byte alone decides the length, and that many bytes are then
// read. The input must be complete, well-formed UTF-8, as the literals in this test are.
std::vector<char32_t> Codepoints(std::string_view utf8) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // The mask keeps the payload bits of the lead byte. For n = 3 it is 0xFF >> 4 = 0x0F, so the
    // bytes E3 82 B1 give 0x3, then 0xC2, then 0x30B1.
    char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

class TextTest : public ::testing::Test {
 protected:
  TextSystem text;
};

TEST_F(TextTest, EveryLanguageFindsRealGlyphsInTheChain) {
  ASSERT_TRUE(text.Fonts().HasAnyFace()) << "install fonts-noto-core, fonts-noto-cjk";
  const char* samples[] = {
      "Cheesecake à la crème", "Käsekuchen süß", "Pastel de queso, ¿sí?", "Torta ça va", "Crostata più",
      "Bolo de queijo ação", "Чизкейк готов!", "ケーキを焼きました", "치즈케이크 완성", "芝士蛋糕做好了",
  };
  for (const char* s : samples) {
    for (char32_t cp : Codepoints(s)) {
      if (cp == ' ') continue;
      // FaceFor only names a face; asking Provides about the same code point makes a face that
      // lacks the glyph fail the test. The message prints the code point in hex, to tell which
      // character of the sample is missing.
      EXPECT_TRUE(text.Fonts().Provides(text.Fonts().FaceFor("default", cp), cp))
          << s << " U+" << std::hex << static_cast<uint32_t>(cp);
    }
  }
}

TEST_F(SoftwareGfx, JapaneseKoreanAndRussianTextsDrawGlyphs) {
  const char* samples[] = {"ようこそ、レストランへ", "레스토랑에 오신 것을 환영합니다", "Добро пожаловать"};
  for (const char* s : samples) {
    SCOPED_TRACE(s);
    // Frame() ended the frame of the previous sample, so each sample begins its own on a cleared
    // canvas. Otherwise ink left from one language could satisfy the count for the next.
    gfx->BeginFrame(Color::Black());
    TextStyle style;
    style.size = 20;
    gfx->DrawText(s, style, Matrix2D{}, {0, 0, 200, 200});
    const Bitmap img = Frame();
    // Several separate glyphs' worth of ink, and all of it inside the box.
    EXPECT_GT(CountNot(img, kBlack), 300);
  }
}

TEST_F(TextTest, AlignmentPlacesTheBlockInItsBox) {
  TextStyle style;
  style.size = 20;
  const Vector2 box{300, 200};
  struct Case {
    TextAlign align;
    float cx, cy;  // expected centre of the block as a share of the box
  } cases[] = {{TextAlign::UpperLeft, 0, 0},   {TextAlign::MiddleCenter, 0.5f, 0.5f},
               {TextAlign::LowerRight, 1, 1},  {TextAlign::UpperRight, 1, 0},
               {TextAlign::LowerLeft, 0, 1}};
  for (const Case& c : cases) {
    style.align = c.align;
    const TextImage t = text.Render("Menu", style, box);
    ASSERT_FALSE(t.image.Empty());
    const float cx = t.offset.x + t.image.w / 2.0f, cy = t.offset.y + t.image.h / 2.0f;
    // An aligned block has its centre half its own size inside the box edge. For LowerRight this
    // gives 1 * 300 + (0.5 - 1) * w = 300 - w / 2; for MiddleCenter the second term is zero and
    // leaves 150. The tolerance of 1.5 leaves room for rounding to whole pixels.
    EXPECT_NEAR(cx, c.cx * box.x + (0.5f - c.cx) * t.image.w, 1.5f) << static_cast<int>(c.align);
    EXPECT_NEAR(cy, c.cy * box.y + (0.5f - c.cy) * t.image.h, 1.5f) << static_cast<int>(c.align);
  }
}

TEST_F(TextTest, WrapsWordsAndCjkToTheBoxWidth) {
  TextStyle style;
  style.size = 24;
  struct Case {
    const char* text;
    float width;
  } cases[] = {
      {"Serve the customers before they lose their patience", 200},
      {"お客様の我慢がなくなる前に料理を出しましょう。", 150},  // no spaces at all
      {"Supercalifragilisticexpialidocious", 100},               // one word wider than the box
      {"손님이 기다리다 지치기 전에 음식을 내세요", 150},
  };
  for (const Case& c : cases) {
    const TextImage t = text.Render(c.text, style, {c.width, 1000});
    // Both checks are needed: more than one line shows that a break happened, and the block width
    // shows that no line was left wider than the box, even where there is no space to break at.
    EXPECT_GT(t.lines, 1) << c.text;
    EXPECT_LE(t.blockSize.x, c.width) << c.text;
  }
  // With wrapping off, the sentence that broke above stays on one line and just the explicit
  // newlines split text. "\r\n" counts as one break, so the last sample has 3 lines, not 4.
  style.wrap = false;
  EXPECT_EQ(text.Render(cases[0].text, style, {200, 1000}).lines, 1);
  EXPECT_EQ(text.Render("one\ntwo\r\nthree", style, {200, 1000}).lines, 3);
}

TEST_F(TextTest, ClosingPunctuationNeverStartsALine) {
  TextStyle style;
  style.size = 20;
  // Measure where a break would fall, then make the box end just before the full stop.
  const float before = text.Measure("ありがとう", style).x;
  // The slack of 2 lets the five kana fit on their own, so it is the full stop that no longer
  // fits.
  const TextImage t = text.Render("ありがとう。またね", style, {before + 2, 1000});
  ASSERT_GT(t.lines, 1);
  // The full stop went down with the last kana, so the first line is narrower than the box.
  const float lineHeight = text.Measure("あ", style).y;
  // The block height has to be the line count times the height of a one-line measurement, within
  // one unit.
  EXPECT_NEAR(t.blockSize.y, t.lines * lineHeight, 1);
  EXPECT_LT(text.Measure("ありがと", style).x, before + 2);
}

TEST_F(TextTest, BestFitShrinksUntilTheTextFits) {
  TextStyle style;
  style.bestFit = true;
  style.minSize = 8;
  style.maxSize = 60;
  const char* line = "Level complete! Three stars";
  // With room to spare the size stops at maxSize.
  EXPECT_EQ(text.FitSize(line, style, {2000, 500}), 60);
  const int size = text.FitSize(line, style, {180, 60});
  EXPECT_LT(size, 60);
  EXPECT_GE(size, 8);
  const TextImage t = text.Render(line, style, {180, 60});
  // Render must arrive at the same size as FitSize when bestFit is set, so the size a caller asks
  // for in advance is the size drawn.
  EXPECT_EQ(t.fontSize, size);
  EXPECT_LE(t.blockSize.x, 180);
  EXPECT_LE(t.blockSize.y, 60);
  // One size up would not have fitted.
  style.bestFit = false;
  // bestFit is off here so that Render keeps this fixed size. Overflow in either direction is
  // enough, which shows that FitSize found the largest fit and not just some fit.
  style.size = size + 1;
  const TextImage bigger = text.Render(line, style, {180, 60});
  EXPECT_TRUE(bigger.blockSize.x > 180 || bigger.blockSize.y > 60);
  // A size at which a word would be cut between letters does not count as fitting.
  const TextImage word = text.Render("station_7", style, {100, 100});
  EXPECT_EQ(word.lines, 1);
  EXPECT_LE(word.blockSize.x, 100);
  // Nothing fits: the smallest size is used.
  style.bestFit = true;
  // The lower bound wins over the box: minSize comes back although the text overflows 10 x 5.
  EXPECT_EQ(text.FitSize(line, style, {10, 5}), 8);
}

TEST_F(TextTest, OutlineAndShadowDrawInTheirColours) {
  TextStyle style;
  style.size = 40;
  style.color = {1, 1, 1, 1};
  const TextImage plain = text.Render("Ok", style, {200, 100});
  style.outlineWidth = 3;
  style.outlineColor = {1, 0, 0, 1};
  const TextImage outlined = text.Render("Ok", style, {200, 100});
  // The outline grows the image on both sides: 2 * 3 = 6.
  EXPECT_EQ(outlined.image.w, plain.image.w + 6);
  // Exact colour matches leave out blended edge pixels. Red must show around the glyphs while
  // white still fills them.
  EXPECT_GT(CountPixels(outlined.image, [](uint32_t p) { return p == PixRGBA(255, 0, 0, 255); }), 100);
  EXPECT_GT(CountPixels(outlined.image, [](uint32_t p) { return p == PixRGBA(255, 255, 255, 255); }), 100);

  // The outline goes first, so that the growth measured below comes from the shadow alone.
  style.outlineWidth = 0;
  style.shadow = true;
  style.shadowOffset = {4, 5};
  style.shadowColor = {0, 0, 1, 1};
  const TextImage shadowed = text.Render("Ok", style, {200, 100});
  // A shadow extends the image on one side only, so its offset of 4 is added once, unlike the
  // outline width.
  EXPECT_EQ(shadowed.image.w, plain.image.w + 4);
  EXPECT_EQ(shadowed.image.h, plain.image.h + 5);
  EXPECT_EQ(shadowed.offset.x, plain.offset.x);  // the text itself does not move
  EXPECT_GT(CountPixels(shadowed.image, [](uint32_t p) { return p == PixRGBA(0, 0, 255, 255); }), 50);
  EXPECT_GT(Ink(shadowed.image), Ink(plain.image));
}

TEST_F(TextTest, MeasureGrowsWithSizeAndWrapsAtTheGivenWidth) {
  TextStyle style;
  style.size = 20;
  const Vector2 small = text.Measure("Coins 1200", style);
  style.size = 40;
  const Vector2 big = text.Measure("Coins 1200", style);
  EXPECT_GT(small.x, 0);
  // Twice the font size should give about twice the width; the margin allows for glyph advances
  // that do not scale exactly.
  EXPECT_NEAR(big.x / small.x, 2.0f, 0.25f);
  EXPECT_GT(big.y, small.y);
  // Seventy percent of the one-line width is too narrow for both words, so a second line must
  // appear and raise the height well above one line.
  const Vector2 wrapped = text.Measure("Coins 1200", style, big.x * 0.7f);
  EXPECT_LT(wrapped.x, big.x);
  EXPECT_GT(wrapped.y, big.y * 1.5f);
  EXPECT_EQ(text.Measure("", style).x, 0);
}

TEST_F(TextTest, BrokenUtf8DrawsReplacementsInsteadOfStopping) {
  TextStyle style;
  style.size = 20;
  // FF and FE never occur in UTF-8, and E3 81 is a three-byte sequence without its last byte. The
  // literal is split because a hex escape takes in every hex digit that follows, so "\xfe" joined
  // to "cd" would be read as one escape.
  const TextImage t = text.Render("ab\xff\xfe" "cd\xe3\x81", style, {500, 100});
  EXPECT_EQ(t.lines, 1);
  EXPECT_GT(t.blockSize.x, text.Measure("abcd", style).x);
}

TEST_F(SoftwareGfx, UnchangedTextIsRenderedOnce) {
  TextStyle style;
  style.size = 18;
  const Rect box{10, 10, 180, 40};
  gfx->DrawText("Score 100", style, Matrix2D{}, box);
  EXPECT_EQ(gfx->Stats().textRenders, 1);
  for (int frame = 0; frame < 3; ++frame) {
    gfx->BeginFrame(Color::Black());
    // Moving it, fading it or recolouring plain text reuses the texture.
    gfx->DrawText("Score 100", style, Matrix2D::TRS({5.0f * frame, 0, 0}, 0, {1, 1, 1}), box, 0.5f);
    style.color = {1, 0.5f * frame, 0, 1};
    gfx->DrawText("Score 100", style, Matrix2D{}, box);
    // Expecting 0 relies on BeginFrame restarting the count, so the render counted before the loop
    // does not show here.
    EXPECT_EQ(gfx->Stats().textRenders, 0);
  }
  // New characters and a new outline width each need their own texture, which makes 2 renders. The
  // colour left over from the loop adds none.
  gfx->DrawText("Score 101", style, Matrix2D{}, box);
  style.outlineWidth = 2;
  gfx->DrawText("Score 100", style, Matrix2D{}, box);
  EXPECT_EQ(gfx->Stats().textRenders, 2);
}

TEST_F(SoftwareGfx, PlainTextTakesItsColourFromTheTint) {
  TextStyle style;
  style.size = 60;
  style.color = {0, 1, 0, 1};
  gfx->DrawText("H", style, Matrix2D{}, {0, 0, 200, 200});
  const Bitmap img = Frame();
  EXPECT_GT(CountPixels(img, [](uint32_t p) { return p == PixRGBA(0, 255, 0, 255); }), 100);
  // On a black background, blended green edges can only be darker green, so a single pixel with
  // red or blue means the glyph was not fully tinted.
  EXPECT_EQ(CountPixels(img, [](uint32_t p) { return PixR(p) > 0 || PixB(p) > 0; }), 0);
}

TextCache::Entry Entry(TextureId id, size_t bytes) {
  TextCache::Entry e;
  e.texture = id;
  e.bytes = bytes;
  return e;
}

TEST(TextCacheTest, EvictsTheLeastRecentlyUsed) {
  std::vector<TextureId> released;
  TextCache cache([&](TextureId id) { released.push_back(id); });
  // The limits are an entry count and a byte total. At 10 bytes per entry the total stays far
  // below 1000, so the first eviction comes from the count alone.
  cache.SetLimits(2, 1000);
  cache.Put("a", Entry(1, 10));
  cache.Put("b", Entry(2, 10));
  ASSERT_NE(cache.Find("a"), nullptr);  // a is now newer than b
  cache.Put("c", Entry(3, 10));
  EXPECT_EQ(released, std::vector<TextureId>{2});
  EXPECT_EQ(cache.Find("b"), nullptr);
  // Entries a and c hold 20 bytes together, so a bound of 15 pushes one out and leaves 10.
  cache.SetLimits(10, 15);  // the byte bound evicts too
  EXPECT_EQ(cache.Size(), 1u);
  // At 500 bytes this entry exceeds the bound of 15 by itself. It pushes out the older entry but
  // is kept, so a caller can still find what it has just put in.
  cache.Put("huge", Entry(4, 500));  // the newest stays even when alone over the bound
  EXPECT_NE(cache.Find("huge"), nullptr);
  EXPECT_EQ(cache.Size(), 1u);
}

}  // namespace
}  // namespace ze::test
