/*
 * Draws small scenes with the software device and checks the pixels read back, from quad
 * placement, blending, fills and clipping to letterboxing, file loading, baked pictures and texts,
 * placeholders and atlas batching. Tests on the SoftwareGfx fixture use its gfx device, and those
 * that loop over cases begin a black frame for each. The picture cache tests make a new device for
 * each drawing, so that what they compare comes from the cache or a new raster and not from
 * textures a device already holds. PictureCache's folder is shared between devices, so those tests
 * set it before drawing and reset it at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/gfx/FillGeometry.h"
#include "engine/gfx/PictureCache.h"
#include "engine/gfx/PngFile.h"
#include "engine/gfx/PlaceholderArt.h"
#include "engine/gfx/GfxTestSupport.h"

namespace ze::test {
namespace {

// Fully opaque, so that drawn over any background these come out unchanged and can be compared
// exactly.
const uint32_t kRed = PixRGBA(255, 0, 0, 255);
const uint32_t kWhite = PixRGBA(255, 255, 255, 255);

// Pixels of `color` form exactly the box [x0, x1) x [y0, y1).
void ExpectBox(const Bitmap& img, uint32_t color, int x0, int y0, int x1, int y1) {
  // Two counts are needed: the first finds gaps in the box, the second finds paint beyond it.
  int inside = 0, outside = 0;
  for (int y = 0; y < img.h; ++y) {
    for (int x = 0; x < img.w; ++x) {
      const bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
      const bool hit = img.At(x, y) == color;
      if (in && hit) ++inside;
      if (!in && hit) ++outside;
    }
  }
  EXPECT_EQ(inside, (x1 - x0) * (y1 - y0));
  EXPECT_EQ(outside, 0);
}

// A local rectangle, the matrix that places it and the pixel box expected; x1 and y1 lie just past
// the box.
struct PlacementCase {
  const char* name;
  Matrix2D transform;
  Rect local;
  int x0, y0, x1, y1;
};

TEST_F(SoftwareGfx, QuadLandsWhereItsMatrixPutsIt) {
  // In the first case the unit square is scaled to 40 x 20 and moved to (50, 60), so it ends at
  // (90, 80). Turned by 90 degrees, its 40 long side runs down from y = 100 to 140 and its 20 long
  // side runs left from x = 100 to 80. The mirrored one runs left from x = 120 to 80.
  const PlacementCase cases[] = {
      {"translate+scale", Matrix2D::TRS({50, 60, 0}, 0, {40, 20, 1}), {0, 0, 1, 1}, 50, 60, 90, 80},
      {"centred pivot", Matrix2D::TRS({100, 100, 0}, 0, {1, 1, 1}), {-30, -10, 60, 20}, 70, 90, 130, 110},
      // Positive angles turn clockwise on the y-down canvas: local +x points down.
      {"rotated 90", Matrix2D::TRS({100, 100, 0}, 90, {40, 20, 1}), {0, 0, 1, 1}, 80, 100, 100, 140},
      {"mirrored", Matrix2D::TRS({120, 10, 0}, 0, {-40, 30, 1}), {0, 0, 1, 1}, 80, 10, 120, 40},
  };
  const TextureId red = SolidTexture(*gfx, kRed);
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    gfx->BeginFrame(Color::Black());
    SpriteDraw s;
    s.texture = red;
    s.transform = c.transform;
    s.local = c.local;
    gfx->Draw(s);
    ExpectBox(Frame(), kRed, c.x0, c.y0, c.x1, c.y1);
  }
}

TEST_F(SoftwareGfx, TintAndAlphaChangeThePixels) {
  const TextureId white = SolidTexture(*gfx, kWhite);
  // Alpha 128 of 255 is about one half, so white over black gives 128.
  const TextureId halfWhite = SolidTexture(*gfx, PixRGBA(255, 255, 255, 128));
  struct Case {
    TextureId texture;
    Color tint;
    uint8_t r, g, b;
  } cases[] = {
      {white, Color::White(), 255, 255, 255},
      {white, {1, 0, 0, 1}, 255, 0, 0},
      {white, {0, 1, 0, 0.5f}, 0, 128, 0},          // tint alpha blends with the black below
      {halfWhite, {1, 1, 1, 1}, 128, 128, 128},     // texture alpha too
      {halfWhite, {0, 0, 1, 0.5f}, 0, 0, 64},       // and they multiply
      {kNoTexture, {1, 1, 0, 1}, 255, 255, 0},      // no texture: a solid quad in the tint
  };
  // Where both alphas apply they multiply: 128/255 x 0.5 is about 0.25, which leaves blue at about
  // 64 over black.
  for (const Case& c : cases) {
    gfx->BeginFrame(Color::Black());
    SpriteDraw s;
    s.texture = c.texture;
    s.local = {20, 20, 50, 50};
    s.tint = c.tint;
    gfx->Draw(s);
    // The quad covers 20 to 70 both ways, so (40, 40) is well away from its edges.
    const uint32_t p = Frame().At(40, 40);
    // Two levels of slack take up the rounding in the blend.
    EXPECT_NEAR(PixR(p), c.r, 2);
    EXPECT_NEAR(PixG(p), c.g, 2);
    EXPECT_NEAR(PixB(p), c.b, 2);
  }
}

TEST_F(SoftwareGfx, UvRectPicksPartOfTheTexture) {
  // One red texel on the left and one white on the right.
  Bitmap two(2, 1);
  two.At(0, 0) = kRed;
  two.At(1, 0) = kWhite;
  SpriteDraw s;
  s.texture = gfx->CreateTexture(two);
  s.local = {0, 0, 100, 100};
  // Offset and size in texture fractions: the right half, which is the white texel alone.
  s.uv = {0.5f, 0, 0.5f, 1};
  gfx->Draw(s);
  const Bitmap img = Frame();
  // Near the left edge the sample lies at about u = 0.55, close to the red texel, yet no red may
  // be mixed in.
  EXPECT_EQ(img.At(10, 50), kWhite);
  EXPECT_EQ(img.At(90, 50), kWhite);
}

TEST_F(SoftwareGfx, RadialFillOfAQuarterCoversAQuarter) {
  const TextureId white = SolidTexture(*gfx, kWhite);
  SpriteDraw s;
  s.texture = white;
  s.local = {0, 0, 200, 200};
  s.fill = FillMethod::Radial360;
  s.fillOrigin = 0;  // starts at the bottom
  s.fillAmount = 0.25f;
  gfx->Draw(s);
  const Bitmap img = Frame();
  const int lit = CountNot(img, kBlack);
  // A quarter of 40000 pixels is 10000, with 400 to spare for the pixels along the edges of the
  // sweep.
  EXPECT_NEAR(lit, 200 * 200 / 4, 200 * 200 / 100);
  // Clockwise from the bottom on screen sweeps through the lower-left quarter.
  EXPECT_EQ(img.At(50, 150), kWhite);
  // The lower-right and upper-left quarters stay dark, which rules out a sweep of the right size
  // in the wrong direction or from the wrong side.
  EXPECT_EQ(img.At(150, 150), kBlack);
  EXPECT_EQ(img.At(50, 50), kBlack);
}

TEST_F(SoftwareGfx, FillAmountsCoverTheirShare) {
  const TextureId white = SolidTexture(*gfx, kWhite);
  struct Case {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
  } cases[] = {
      {FillMethod::Horizontal, 0, true, 0.3f}, {FillMethod::Vertical, 1, true, 0.6f},
      {FillMethod::Radial90, 2, false, 0.5f},  {FillMethod::Radial180, 3, true, 0.5f},
      {FillMethod::Radial360, 1, false, 0.75f}, {FillMethod::Radial360, 2, true, 0.0f},
      {FillMethod::None, 0, true, 0.0f},  // no fill method ignores the amount
  };
  // Just the lit share is checked here, whatever its shape, so these cases say nothing about which
  // side a fill starts from.
  for (const Case& c : cases) {
    gfx->BeginFrame(Color::Black());
    SpriteDraw s;
    s.texture = white;
    // A quad of 200 x 200 has 40000 pixels, the divisor used below.
    s.local = {0, 0, 200, 200};
    s.fill = c.method;
    s.fillOrigin = c.origin;
    s.fillClockwise = c.clockwise;
    s.fillAmount = c.amount;
    gfx->Draw(s);
    // Without a fill method the quad is drawn whole even though its amount is 0.
    const float expected = c.method == FillMethod::None ? 1.0f : c.amount;
    EXPECT_NEAR(CountNot(Frame(), kBlack) / 40000.0f, expected, 0.01f)
        << static_cast<int>(c.method) << " origin " << c.origin;
  }
}

TEST(FillGeometryTest, PolygonAreaMatchesAmountWhereTheEdgesMeet) {
  const FillMethod methods[] = {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial90,
                                FillMethod::Radial180, FillMethod::Radial360};
  for (FillMethod m : methods) {
    for (int origin = 0; origin < 4; ++origin) {
      for (bool cw : {true, false}) {
        // Half sweeps end on a diagonal or an edge midpoint, where area equals amount.
        for (float amount : {0.0f, 0.5f, 1.0f}) {
          // The area is a share of the unit square, so it can be compared with the amount
          // directly.
          EXPECT_NEAR(FillGeometry::Area(FillGeometry::Polygon(m, origin, cw, amount)), amount, 1e-4f)
              << static_cast<int>(m) << " " << origin << " " << cw << " " << amount;
        }
      }
      // An eighth of a turn from an edge midpoint ends in a corner and covers a triangle with two
      // sides of 0.5, so its area is 0.5 x 0.5 / 2 = 0.125. Between such points a sweep by angle
      // covers an area that differs from its amount.
      EXPECT_NEAR(FillGeometry::Area(FillGeometry::Polygon(FillMethod::Radial360, origin, true, 0.125f)), 0.125f,
                  1e-4f);
    }
  }
}

TEST_F(SoftwareGfx, ClipKeepsDrawsInsideItsRectangle) {
  gfx->SetClip({10, 20, 30, 40});
  gfx->FillRect({0, 0, 200, 200}, {1, 0, 0, 1});
  // The second rectangle lies outside the clip, so it shows only if the clip is really lifted.
  gfx->ClearClip();
  gfx->FillRect({150, 150, 10, 10}, {1, 0, 0, 1});
  const Bitmap img = Frame();
  // The clip lets 30 x 40 = 1200 pixels through, and the later square adds 10 x 10.
  EXPECT_EQ(CountNot(img, kBlack), 30 * 40 + 100);
  // The clip's first column, x = 10, is inside and the one before it is outside.
  EXPECT_EQ(img.At(10, 20), kRed);
  EXPECT_EQ(img.At(9, 20), kBlack);
}

TEST(GfxDeviceLetterbox, CanvasIsScaledAndCentredInTheOutput) {
  auto gfx = GfxDevice::CreateSoftware(400, 300);
  ASSERT_NE(gfx, nullptr);
  // The canvas size was not set, so this is the default one.
  EXPECT_EQ(gfx->CanvasSize(), Vector2(1920, 1080));
  // The first colour clears the canvas and the second the bars around it.
  gfx->BeginFrame({0, 0, 1, 1}, Color::Black());
  // Drawing past the canvas edge must not spill into the bars.
  gfx->FillRect({-100, -100, 1000, 200}, {1, 0, 0, 1});
  gfx->EndFrame();
  const Bitmap img = gfx->ReadPixels();
  ASSERT_EQ(img.w, 400);
  // The width decides the scale: 400 / 1920 makes the canvas 225 high, and the 75 rows left over
  // split into bars of 37.5.
  const Rect v = gfx->Viewport();
  EXPECT_FLOAT_EQ(v.width, 400);
  EXPECT_FLOAT_EQ(v.y, 37.5f);
  // On the output the red rectangle reaches to x = 187.5 and from the canvas top at 37.5 to about
  // 58.3. That puts (10, 40) in the red and (300, 200) on the cleared canvas.
  EXPECT_EQ(img.At(200, 10), kBlack);                       // top bar
  EXPECT_EQ(img.At(200, 290), kBlack);                      // bottom bar
  EXPECT_EQ(img.At(10, 40), kRed);                          // canvas top-left corner
  EXPECT_EQ(img.At(300, 200), PixRGBA(0, 0, 255, 255));     // cleared canvas
  // The middle of the viewport's top edge is the middle of the canvas's top edge, 1920 / 2 = 960.
  const Vector2 c = gfx->OutputToCanvas({200, 37.5f});
  EXPECT_NEAR(c.x, 960, 0.01);
  EXPECT_NEAR(c.y, 0, 0.01);
}

// A folder of its own for one test. The destructor removes it with its contents, also when a
// failed ASSERT returns early.
class TempDir {
 public:
  TempDir() {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/zestrel_gfx_XXXXXX";
    path_ = mkdtemp(tmpl);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

TEST_F(SoftwareGfx, LoadsPngAndSvgFilesAndCachesThemByPath) {
  TempDir dir;
  Bitmap png(4, 2, PixRGBA(0, 255, 0, 255));
  ASSERT_TRUE(PngFile::Write(dir.File("a.png"), png));
  std::ofstream(dir.File("b.svg"))
      << "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='20'>"
         "<rect width='10' height='20' fill='#0000ff'/></svg>";

  const TextureId a = gfx->LoadTexture(dir.File("a.png"));
  ASSERT_NE(a, kNoTexture);
  // The same path gives the same id, so the picture isn't loaded into a second texture.
  EXPECT_EQ(gfx->LoadTexture(dir.File("a.png")), a);
  EXPECT_EQ(gfx->TextureSize(a), Vector2(4, 2));

  const TextureId native = gfx->LoadTexture(dir.File("b.svg"));
  ASSERT_NE(native, kNoTexture);
  // Loaded without a size, an SVG takes the width and height it states.
  EXPECT_EQ(gfx->TextureSize(native), Vector2(10, 20));
  // The same file at another size has to be a texture of its own, not the 10 x 20 one cached
  // above.
  const TextureId sized = gfx->LoadTexture(dir.File("b.svg"), 50, 100);
  EXPECT_EQ(gfx->TextureSize(sized), Vector2(50, 100));

  EXPECT_EQ(gfx->LoadTexture(dir.File("none.png")), kNoTexture);
  // The name ends in .png but the content can't be decoded, which must give the same result as a
  // missing file.
  std::ofstream(dir.File("broken.png")) << "not a png";
  EXPECT_EQ(gfx->LoadTexture(dir.File("broken.png")), kNoTexture);

  SpriteDraw s;
  s.texture = sized;
  s.local = {0, 0, 50, 50};
  gfx->Draw(s);
  EXPECT_EQ(Frame().At(25, 25), PixRGBA(0, 0, 255, 255));
}

// A picture baked at build time draws what rasterising it draws; an entry whose source
// changed since, or that is missing or damaged, is passed over for the run-time raster.
TEST(PictureCache, BakedPicturesStandInOnlyForTheirSourceAsItIs) {
  TempDir dir;
  const std::string svg = dir.File("p.svg"), cache = dir.File("cache");
  // Opening the stream cuts the old file short, so a second call replaces the picture under the
  // same path.
  auto writeSvg = [&](const char* fill) {
    std::ofstream(svg) << "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='20'><circle cx='15' cy='10' "
                          "r='9' fill='"
                       << fill << "'/></svg>";
  };
  // Returns the pixels of the SVG drawn through a new device. The folder is set and, if asked for,
  // read ahead before the device loads anything.
  auto drawn = [&](const std::string& folder, bool preload = false) {
    PictureCache::SetFolder(folder);
    if (preload) PictureCache::Preload();
    auto d = GfxDevice::CreateSoftware(64, 64);
    d->SetCanvasSize(64, 64);
    d->BeginFrame(Color::Black());
    SpriteDraw s;
    s.texture = d->LoadTexture(svg, 60, 40);
    s.local = {2, 2, 60, 40};
    d->Draw(s);
    d->EndFrame();
    return d->ReadPixels().pixels;
  };
  writeSvg("#e0703a");
  // The reference picture for the first colour, which the baked entry has to match pixel for
  // pixel.
  const auto raster = drawn("");
  {
    PictureCache::SetFolder("");
    auto d = GfxDevice::CreateSoftware(64, 64);
    d->LoadTexture(svg, 60, 40);
    d->LoadTexture(svg);  // at its own size: not baked
    // Two textures are loaded but one is baked, the one asked for at a given size.
    ASSERT_EQ(d->BakeLoadedPictures(cache), 1);
  }
  EXPECT_EQ(drawn(cache), raster);
  EXPECT_EQ(drawn(cache, true), raster) << "read ahead";

  // The entry is what gets drawn: swapped for other pixels, those show.
  const Bitmap red(60, 40, PixRGBA(255, 0, 0, 255));
  // Same source and size as the baked entry, so this replaces it. Red differs from the SVG's fill,
  // so the result tells which of the two was drawn.
  ASSERT_TRUE(PictureCache::Write(cache, svg, 60, 40, red));
  // Row 20, column 30 of the 64 wide output, which lies inside the quad and inside the circle as
  // well.
  EXPECT_EQ(drawn(cache)[size_t(20 * 64 + 30)], PixRGBA(255, 0, 0, 255));

  // The source changes: the stale entry is passed over.
  writeSvg("#2f7fb5");
  // Both fills have seven characters, so the file's length doesn't change. Moving its write time
  // on by two seconds sets the two versions apart even where file times are coarse.
  std::filesystem::last_write_time(svg, std::filesystem::last_write_time(svg) + std::chrono::seconds(2));
  const auto changed = drawn("");
  // If both colours drew alike, the checks below couldn't tell a stale entry from a new raster.
  ASSERT_NE(changed, raster);
  EXPECT_EQ(drawn(cache), changed);
  EXPECT_EQ(drawn(cache, true), changed);

  // A damaged entry for the source as it is now, and a folder that is not there.
  ASSERT_TRUE(PictureCache::Write(cache, svg, 60, 40, red));
  const std::string entry = PictureCache::EntryFile(cache, svg, 60, 40);
  // The entry was just written again for the present source, so being cut short by four bytes is
  // the one thing wrong with it. Without that write it would be passed over as stale and the
  // damage would go untested.
  std::filesystem::resize_file(entry, std::filesystem::file_size(entry) - 4);
  EXPECT_EQ(drawn(cache), changed);
  EXPECT_EQ(drawn(dir.File("no-such-folder")), changed);
  PictureCache::SetFolder("");
}

// Texts set ahead are taken only from what was read ahead, in the fonts they were set in,
// and draw what setting them draws.
TEST(PictureCache, BakedTextsDrawAsSetTextsDo) {
  TempDir dir;
  const std::string cache = dir.File("cache");
  // The same style is used for baking and for drawing, so that the text drawn is the one that was
  // baked.
  TextStyle style;
  style.size = 30;
  style.bestFit = true;
  style.outlineWidth = 2;
  style.outlineColor = Color(0.2f, 0.1f, 0, 1);
  // Like the picture test's helper this uses a new device each time, but it leaves the folder as
  // the caller set it.
  auto drawn = [&](const char* text) {
    auto d = GfxDevice::CreateSoftware(200, 80);
    d->SetCanvasSize(200, 80);
    d->BeginFrame(Color::Black());
    d->DrawText(text, style, Matrix2D{}, {5, 5, 190, 70});
    d->EndFrame();
    return d->ReadPixels().pixels;
  };
  PictureCache::SetFolder("");
  // Reference pixels for a text that will be baked and for one that won't.
  const auto play = drawn("Play"), shop = drawn("Shop");
  {
    auto d = GfxDevice::CreateSoftware(200, 80);
    d->BeginFrame(Color::Black());
    d->DrawText("Play", style, Matrix2D{}, {5, 5, 190, 70});
    // "Play" is the single thing this device has drawn, so one entry is written.
    ASSERT_EQ(d->BakeLoadedPictures(cache), 1);
  }
  PictureCache::SetFolder(cache);
  EXPECT_FALSE(PictureCache::HoldsTexts()) << "texts come only from a read ahead";
  PictureCache::Preload();
  ASSERT_TRUE(PictureCache::HoldsTexts());
  // A lookup with unknown key and fonts finds nothing, even while a text is held.
  EXPECT_FALSE(PictureCache::FindText("other key", "other fonts"));
  // The first drawing may use the baked text and must match the one set at run time.
  EXPECT_EQ(drawn("Play"), play);
  // The cache gives its text away, and as it held just one it is now empty.
  EXPECT_FALSE(PictureCache::HoldsTexts()) << "taken once";
  // "Shop" was never baked, so it is set as usual while the cache folder is in use.
  EXPECT_EQ(drawn("Shop"), shop);
  EXPECT_EQ(drawn("Play"), play) << "set again once taken";
  PictureCache::SetFolder("");
}

TEST_F(SoftwareGfx, MissingPictureDrawsItsLabelledPlaceholder) {
  // The file does not exist, so the name and size given along with it make the picture.
  const TextureId id = gfx->TextureOrPlaceholder("/nonexistent/Sprites/UI/btn_play.png", "Sprites/UI/btn_play", 160, 80);
  ASSERT_NE(id, kNoTexture);
  EXPECT_EQ(gfx->TextureSize(id), Vector2(160, 80));
  // Asking by the same name and size gives back the same texture instead of painting another.
  EXPECT_EQ(gfx->PlaceholderTexture("Sprites/UI/btn_play", 160, 80), id);
  SpriteDraw s;
  s.texture = id;
  s.local = {20, 60, 160, 80};
  gfx->Draw(s);
  const Bitmap img = Frame();

  const Color tile = PlaceholderArt::TileColor("Sprites/UI/btn_play");
  const uint32_t tilePixel = img.At(30, 100);  // left margin: tile, not label
  EXPECT_NEAR(PixR(tilePixel), tile.r * 255, 3);
  EXPECT_NEAR(PixG(tilePixel), tile.g * 255, 3);
  EXPECT_NEAR(PixB(tilePixel), tile.b * 255, 3);
  // The gap between the strongest and the weakest channel is what makes a colour differ from grey.
  EXPECT_GT(std::max({tile.r, tile.g, tile.b}) - std::min({tile.r, tile.g, tile.b}), 0.2f) << "coloured, not grey";
  // The label: a good share of the tile's middle is neither tile nor background.
  int label = 0;
  // This window is 120 x 40 = 4800 pixels around the tile's centre at (100, 100), so the label has
  // to cover just over 3 percent of it.
  for (int y = 80; y < 120; ++y) {
    for (int x = 40; x < 160; ++x) {
      const uint32_t p = img.At(x, y);
      // Red and green differences are added up, and the threshold of 90 keeps small shade changes
      // in the tile from counting as label.
      if (std::abs(PixR(p) - PixR(tilePixel)) + std::abs(PixG(p) - PixG(tilePixel)) > 90) ++label;
    }
  }
  EXPECT_GT(label, 150);
  // Rounded corners leave the very corner pixel unpainted.
  EXPECT_EQ(img.At(20, 60), kBlack);
}

TEST(PlaceholderArtTest, ColourFollowsTheNameAndLabelIsTheLastPart) {
  // Letter case doesn't count, so two spellings of one path share a colour.
  EXPECT_EQ(PlaceholderArt::TileColor("Sprites/Food/cake"), PlaceholderArt::TileColor("sprites/food/CAKE"));
  EXPECT_NE(PlaceholderArt::TileColor("Sprites/Food/cake"), PlaceholderArt::TileColor("Sprites/Food/pie"));
  EXPECT_EQ(PlaceholderArt::Label("Sprites/Food/cake"), "cake");
  EXPECT_EQ(PlaceholderArt::Label("cake"), "cake");
  // Backslashes separate parts too, and a trailing one doesn't leave the label empty.
  EXPECT_EQ(PlaceholderArt::Label("Sprites\\Food\\"), "Food");
}

TEST_F(SoftwareGfx, ScreenshotHoldsTheFramesPixels) {
  TempDir dir;
  gfx->FillRect({0, 0, 100, 200}, {1, 0, 0, 1});
  // The frame is ended before it is saved and read back.
  gfx->EndFrame();
  ASSERT_TRUE(gfx->SaveScreenshot(dir.File("shot.png")));
  Bitmap back;
  ASSERT_TRUE(PngFile::Read(dir.File("shot.png"), back));
  // Reading the file back must give the frame's exact pixels, so the saving loses nothing.
  EXPECT_EQ(back.pixels, gfx->ReadPixels().pixels);
  // No partly written file may be left beside the finished one.
  EXPECT_FALSE(std::filesystem::exists(dir.File("shot.png.part")));
  // A folder that isn't there makes saving fail and report it.
  EXPECT_FALSE(gfx->SaveScreenshot(dir.File("no/such/folder/shot.png")));
}

TEST_F(SoftwareGfx, SmallPicturesShareABatchThroughTheAtlas) {
  const TextureId a = SolidTexture(*gfx, kRed), b = SolidTexture(*gfx, kWhite);
  // At 600 x 600 this one doesn't share a batch with the small pictures.
  const TextureId big = SolidTexture(*gfx, kWhite, 600, 600);
  SpriteDraw s;
  // The order gives three runs: a and b, then big twice, then b and a. Changing between a and b
  // starts no new batch, while going to big and back does.
  for (TextureId t : {a, b, big, big, b, a}) {
    s.texture = t;
    gfx->Draw(s);
  }
  gfx->EndFrame();
  EXPECT_EQ(gfx->Stats().sprites, 6);
  EXPECT_EQ(gfx->Stats().batches, 3);
}

TEST_F(SoftwareGfx, AtlasNeighboursDoNotBleedIntoEachOther) {
  // Scaled up with linear filtering, each picture keeps its own colour to the edge.
  const TextureId red = SolidTexture(*gfx, kRed, 4, 4);
  // Made right after the red one and of the same size, so that the two are likely neighbours in
  // the atlas.
  const TextureId white = SolidTexture(*gfx, kWhite, 4, 4);
  SpriteDraw s;
  s.texture = red;
  s.local = {0, 0, 100, 200};
  gfx->Draw(s);
  s.texture = white;
  s.local = {100, 0, 100, 200};
  gfx->Draw(s);
  const Bitmap img = Frame();
  // Exact counts: one mixed pixel along the seam at x = 100 would leave red or white short of its
  // 20000.
  EXPECT_EQ(CountPixels(img, [](uint32_t p) { return p == kRed; }), 100 * 200);
  EXPECT_EQ(CountPixels(img, [](uint32_t p) { return p == kWhite; }), 100 * 200);
}

TEST_F(SoftwareGfx, DestroyedTextureDrawsNothing) {
  const TextureId t = SolidTexture(*gfx, kRed);
  gfx->DestroyTexture(t);
  SpriteDraw s;
  s.texture = t;
  s.local = {0, 0, 50, 50};
  // The old id must draw nothing at all, unlike kNoTexture, which draws a solid quad in the tint.
  gfx->Draw(s);
  EXPECT_EQ(CountNot(Frame(), kBlack), 0);
  EXPECT_EQ(gfx->TextureSize(t), Vector2(0, 0));
}

}  // namespace
}  // namespace ze::test
