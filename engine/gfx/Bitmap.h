#pragma once
// CPU-side RGBA pixels: row-major, one uint32_t per pixel holding bytes
// R,G,B,A in memory order (0xAABBGGRR on our little-endian targets), straight alpha.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ze {

struct Bitmap {
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, uint32_t fill = 0)
      : w(width), h(height), pixels(static_cast<size_t>(width) * height, fill) {}
  bool Empty() const { return w <= 0 || h <= 0; }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * w + x]; }
  uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * w + x]; }
  // Straight-alpha "over" of one pixel at (x, y); coverage scales the source alpha.
  void BlendPixel(int x, int y, uint32_t rgba, float coverage = 1.0f);
  // Straight-alpha "over" of a whole image with its top-left at (x, y); clipped.
  void BlendImage(const Bitmap& src, int x, int y);
};

inline uint8_t PixR(uint32_t p) { return p & 0xFF; }
inline uint8_t PixG(uint32_t p) { return (p >> 8) & 0xFF; }
inline uint8_t PixB(uint32_t p) { return (p >> 16) & 0xFF; }
inline uint8_t PixA(uint32_t p) { return (p >> 24) & 0xFF; }
inline uint32_t PixRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) |
         (static_cast<uint32_t>(b) << 16) | (static_cast<uint32_t>(a) << 24);
}

}  // namespace ze
