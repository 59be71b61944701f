/*
 * Opens a hidden SDL window, draws a sprite and text through a window device for three frames, and
 * checks pixels read back before each frame ends.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/gfx/GfxTestSupport.h"

namespace ze::test {
namespace {

// Runs under SDL_VIDEODRIVER=offscreen in CI; skips where no video driver starts.
TEST(WindowDeviceTest, OpensDrawsAndCloses) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver: " << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("gfx test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 640, 360,
                                        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (!window) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    GTEST_SKIP() << "no window: " << SDL_GetError();
  }
  {
    // The device lives in its own scope, so it is destroyed before the window it draws to and
    // before SDL video shuts down.
    auto gfx = GfxDevice::CreateForWindow(window, false);
    ASSERT_NE(gfx, nullptr);
    EXPECT_EQ(gfx->OutputSize(), Vector2(640, 360));
    for (int frame = 0; frame < 3; ++frame) {
      gfx->BeginFrame({0, 0, 0, 1});
      SpriteDraw s;
      s.texture = SolidTexture(*gfx, PixRGBA(255, 0, 0, 255));
      // The canvas is three times the 640 x 360 output, so this quarter covers 320 x 180 pixels:
      // (100, 100) lies inside it and (500, 300) outside.
      s.local = {0, 0, 960, 540};  // the canvas's top-left quarter
      gfx->Draw(s);
      TextStyle style;
      gfx->DrawText("Добро пожаловать", style, Matrix2D{}, {1000, 600, 800, 100});
      const Bitmap img = gfx->ReadPixels();
      ASSERT_EQ(img.w, 640);
      EXPECT_EQ(img.At(100, 100), PixRGBA(255, 0, 0, 255)) << gfx->RendererName();
      EXPECT_EQ(img.At(500, 300) & 0xFFFFFF, 0u);
      gfx->EndFrame();
      gfx->DestroyTexture(s.texture);
    }
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace ze::test
