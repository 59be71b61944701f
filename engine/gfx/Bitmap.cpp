/*
 * Blends straight-alpha pixels in memory, clipping to the target; whole images copy pixels where
 * the result is simply the source and blend the others one by one.
 */
#include "engine/gfx/Bitmap.h"

namespace ze {

void Bitmap::BlendPixel(int x, int y, uint32_t src, float coverage) {
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  const float sa = PixA(src) / 255.0f * coverage;
  // Leaving here also keeps oa above zero for the division below.
  if (sa <= 0) return;
  uint32_t& d = At(x, y);
  const float da = PixA(d) / 255.0f;
  const float oa = sa + da * (1 - sa);
  auto mix = [&](uint8_t s, uint8_t t) {
    // Opaque white at coverage 0.5 over opaque black gives 127.5, stored as 128.
    const float v = (s * sa + t * da * (1 - sa)) / oa;
    return static_cast<uint8_t>(v + 0.5f);
  };
  d = PixRGBA(mix(PixR(src), PixR(d)), mix(PixG(src), PixG(d)), mix(PixB(src), PixB(d)),
              static_cast<uint8_t>(oa * 255.0f + 0.5f));
}

void Bitmap::BlendImage(const Bitmap& src, int x, int y) {
  for (int sy = 0; sy < src.h; ++sy) {
    for (int sx = 0; sx < src.w; ++sx) {
      const uint32_t p = src.At(sx, sy);
      if (PixA(p) == 0) continue;
      const int tx = x + sx, ty = y + sy;
      if (tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
      if (PixA(At(tx, ty)) == 0 || PixA(p) == 255) {
        At(tx, ty) = p;
      } else {
        BlendPixel(tx, ty, p);
      }
    }
  }
}

}  // namespace ze
