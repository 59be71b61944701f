#pragma once
// A software device whose canvas is its output, so canvas pixels are image pixels.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/gfx/GfxDevice.h"

namespace ze::test {

inline constexpr uint32_t kBlack = 0xFF000000u;

inline int CountPixels(const Bitmap& image, const std::function<bool(uint32_t)>& match) {
  int n = 0;
  for (uint32_t p : image.pixels) n += match(p) ? 1 : 0;
  return n;
}

inline int CountNot(const Bitmap& image, uint32_t background) {
  return CountPixels(image, [&](uint32_t p) { return p != background; });
}

// A w x h texture of one colour.
inline TextureId SolidTexture(GfxDevice& gfx, uint32_t rgba, int w = 8, int h = 8) {
  return gfx.CreateTexture(Bitmap(w, h, rgba));
}

class SoftwareGfx : public ::testing::Test {
 protected:
  void SetUp() override {
    gfx = GfxDevice::CreateSoftware(kSide, kSide);
    ASSERT_NE(gfx, nullptr);
    gfx->SetCanvasSize(kSide, kSide);
    gfx->BeginFrame(Color::Black());
  }
  Bitmap Frame() {
    gfx->EndFrame();
    return gfx->ReadPixels();
  }

  static constexpr int kSide = 200;
  std::unique_ptr<GfxDevice> gfx;
};

}  // namespace ze::test
