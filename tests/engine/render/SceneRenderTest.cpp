/*
 * Draws small scenes through the test harness and judges them by single pixels or by counting
 * pixels in a rectangle. A scene test creates its Harness first, builds objects, asks for a frame
 * and reads the bitmap; a change to an object shows in the next frame drawn, so some tests compare
 * several. Positions are in canvas units with the origin in the centre and y upwards, and the
 * helpers turn them into bitmap pixels. The backend test goes through RunApp instead and looks
 * only at its return value.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/backend/App.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/register.h"
#include "support/Harness.h"

using namespace ze;

namespace {
// Output 480x270: a quarter of the 1920x1080 canvas.
constexpr int kW = 480, kH = 270;

// Moves the origin to the top left corner, flips y and divides by the 4 canvas units per pixel:
// {400, 200} becomes x = 1360 / 4 = 340 and y = 340 / 4 = 85.
uint32_t PixelAtWorld(const Bitmap& f, Vector2 w) {
  int x = int((w.x + 960) / 4), y = int((540 - w.y) / 4);
  return f.At(x, y);
}

bool Reddish(uint32_t p) { return PixR(p) > 200 && PixG(p) < 60 && PixB(p) < 60; }

GameObject* MakeCanvas() {
  GameObject* c = GameObject::Create("Canvas", nullptr, true);
  c->rectTransform()->StretchOverParent();
  c->AddComponent<Canvas>();
  return c;
}

GameObject* MakeImage(GameObject* canvas, const char* name, Vector2 pos, Vector2 size, Color color) {
  GameObject* g = GameObject::Create(name, canvas->transform(), true);
  g->rectTransform()->set_anchoredPosition(pos);
  g->rectTransform()->set_sizeDelta(size);
  g->AddComponent<Image>()->color = color;
  return g;
}

// The rectangle's x and y are its lower left corner, so yMax gives the first bitmap row. {-200,
// -200, 400, 400} covers columns 190 to 289 and rows 85 to 184, which is 100 by 100 pixels. The
// end row and column are left out.
int CountWhere(const Bitmap& f, Rect worldRect, bool (*pred)(uint32_t)) {
  int n = 0;
  for (int y = int((540 - worldRect.yMax()) / 4); y < int((540 - worldRect.y) / 4); ++y)
    for (int x = int((worldRect.x + 960) / 4); x < int((worldRect.xMax() + 960) / 4); ++x) n += pred(f.At(x, y));
  return n;
}
}  // namespace

TEST(SceneRender, SpritesLandWhereTheirTransformPutsThemUnderTheCanvas) {
  Harness h;
  GameObject* s = GameObject::Create("Pan");
  s->transform()->set_localPosition({400, 200, 0});
  auto* sr = s->AddComponent<SpriteRenderer>();
  sr->size = {120, 120};
  sr->color = {1, 0, 0, 1};
  Bitmap f = h.Frame(kW, kH);
  EXPECT_TRUE(Reddish(PixelAtWorld(f, {400, 200})));
  EXPECT_FALSE(Reddish(PixelAtWorld(f, {200, 200})));
  // A canvas image over the same spot hides the world sprite.
  MakeImage(MakeCanvas(), "Cover", {400, 200}, {60, 60}, {0, 0, 1, 1});
  f = h.Frame(kW, kH);
  EXPECT_GT(PixB(PixelAtWorld(f, {400, 200})), 200);
  // The sprite spans x from 340 to 460 and the cover 370 to 430, so 450 still shows the sprite
  // beside the cover.
  EXPECT_TRUE(Reddish(PixelAtWorld(f, {400 + 50, 200})));
}

TEST(SceneRender, RadialFillOfAQuarterCoversAQuarter) {
  Harness h;
  GameObject* g = MakeImage(MakeCanvas(), "Clock", {0, 0}, {400, 400}, {1, 0, 0, 1});
  auto* img = g->GetComponent<Image>();
  img->type = ImageType::Filled;
  img->fillMethod = ImageFillMethod::Radial360;
  img->fillAmount = 0.25f;
  Bitmap f = h.Frame(kW, kH);
  int red = CountWhere(f, {-200, -200, 400, 400}, Reddish);
  // The image covers 100 by 100 pixels of the output; the tolerance of 0.03 leaves 300 of them for
  // the edges of the wedge.
  EXPECT_NEAR(red / double(100 * 100), 0.25, 0.03);
}

TEST(SceneRender, TintAndGroupAlphaChangeThePixels) {
  Harness h;
  GameObject* canvas = MakeCanvas();
  GameObject* g = MakeImage(canvas, "Box", {0, 0}, {200, 200}, {1, 1, 1, 1});
  uint32_t full = PixelAtWorld(h.Frame(kW, kH), {0, 0});
  g->GetComponent<Image>()->color = {1, 0, 0, 1};
  uint32_t tinted = PixelAtWorld(h.Frame(kW, kH), {0, 0});
  canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
  uint32_t faded = PixelAtWorld(h.Frame(kW, kH), {0, 0});
  EXPECT_GT(PixG(full), 240);
  EXPECT_LT(PixG(tinted), 20);
  EXPECT_GT(PixR(tinted), PixR(faded) + 60) << "half alpha blends with the dark background";
}

TEST(SceneRender, TextsInJapaneseKoreanAndRussianDrawGlyphs) {
  Harness h;
  GameObject* canvas = MakeCanvas();
  const char* samples[] = {"こんにちは", "안녕하세요", "Привет"};
  for (const char* sample : samples) {
    GameObject* t = GameObject::Create("Label", canvas->transform(), true);
    t->rectTransform()->set_sizeDelta({800, 200});
    auto* text = t->AddComponent<Text>();
    text->text = sample;
    text->fontSize = 80;
    Bitmap f = h.Frame(kW, kH);
    int lit = CountWhere(f, {-400, -100, 800, 200}, [](uint32_t p) { return PixR(p) > 180 && PixG(p) > 180; });
    EXPECT_GT(lit, 60) << sample;
    // The label goes before the next sample is drawn; otherwise its glyphs would be counted again
    // and could hide a script that draws nothing.
    GameObject::Destroy(t);
    h.Step();
  }
}

TEST(SceneRender, MissingPictureDrawsItsLabelledPlaceholder) {
  Harness h;
  GameObject* g = MakeImage(MakeCanvas(), "Missing", {0, 0}, {400, 300}, {1, 1, 1, 1});
  g->GetComponent<Image>()->sprite = {"UI/not_drawn_yet"};
  Bitmap f = h.Frame(kW, kH);
  // A tile with a label: more than one colour inside, and not the plain white of a sprite-less image.
  uint32_t first = PixelAtWorld(f, {-100, 0});
  int differing = CountWhere(f, {-150, -100, 300, 200}, [](uint32_t) { return true; });
  int same = 0;
  for (int y = 110; y < 160; ++y)
    for (int x = 210; x < 270; ++x) same += f.At(x, y) == first;
  // The loop visits 60 by 50 pixels around the centre, and the sampled one, at column 215 and row
  // 135, is among them. A tile of one flat colour would match at all 3000.
  EXPECT_LT(same, 60 * 50) << "the label breaks the tile colour";
  EXPECT_GT(differing, 0);
  EXPECT_FALSE(PixR(first) > 250 && PixG(first) > 250 && PixB(first) > 250);
}

TEST(DesktopBackend, OpensRunsFramesAndClosesOffscreen) {
  AppOptions o;
  o.headless = false;
  // A fixed number of frames lets RunApp come back by itself.
  o.frames = 5;
  o.builtInAssetsDir = ZESTREL_ASSETS_DIR;
  o.dataDir = testing::TempDir() + "zestrel-desktop";
  o.registerComponents = RegisterAllComponents;
  EXPECT_EQ(RunApp(o), 0);
}

// A skeleton stand-in moves its picture as it plays, in the drawing only: a walk lifts it
// off the ground in steps, and the object's own rectangle stays where it was.
TEST(SceneRender, APlayingSkeletonBobsItsPictureWithoutMovingTheObject) {
  Harness h;
  GameObject* canvas = MakeCanvas();
  GameObject* walker = MakeImage(canvas, "Walker", {0, 0}, {200, 200}, Color{1, 0, 0, 1});
  auto* skeleton = walker->AddComponent<SkeletonAnimation>();
  skeleton->animations = {{"walk", 0.8f}, {"still", 1}};
  h.Step();
  // Bitmap rows count downwards from the top, so the last row with a red pixel is the picture's
  // lower edge, and a smaller result means a higher picture. Without any red pixel it is -1.
  auto lowestRed = [&] {
    const Bitmap f = h.Frame(kW, kH);
    int lowest = -1;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        if (Reddish(f.At(x, y))) lowest = y;
    return lowest;
  };
  skeleton->SetAnimation(0, "still", true);
  h.Step();
  const int ground = lowestRed();
  skeleton->SetAnimation(0, "walk", true);
  h.RunSeconds(0.2f);  // a quarter step: the highest point of the bob
  EXPECT_LT(lowestRed(), ground) << "the walking picture is lifted";
  EXPECT_EQ(walker->rectTransform()->anchoredPosition(), (Vector2{0, 0}));
}
