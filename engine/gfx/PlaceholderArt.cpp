#include "engine/gfx/PlaceholderArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/gfx/TextSystem.h"

namespace ze {
namespace {

// `h` is in degrees, `s` and `v` in 0..1. For (120, 0.5, 0.8): c = 0.4, hp = 2, x = 0, so green
// gets c, and adding m = 0.4 gives (0.4, 0.8, 0.4).
Color FromHsv(float h, float s, float v) {
  const float c = v * s;
  const float hp = std::fmod(h / 60.0f, 6.0f);
  const float x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
  float r = 0, g = 0, b = 0;
  if (hp < 1) r = c, g = x;
  else if (hp < 2) r = x, g = c;
  else if (hp < 3) g = c, b = x;
  else if (hp < 4) g = x, b = c;
  else if (hp < 5) r = x, b = c;
  else r = c, b = x;
  const float m = v - c;
  return {r + m, g + m, b + m, 1};
}

// Alpha comes from the argument; the colour's own alpha is ignored.
uint32_t ToPixel(Color c, float alpha) {
  auto b = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
  return PixRGBA(b(c.r), b(c.g), b(c.b), b(alpha));
}

}  // namespace

Color PlaceholderArt::TileColor(std::string_view name) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (char ch : name) {
    hash ^= static_cast<uint8_t>(std::tolower(static_cast<unsigned char>(ch)));
    hash *= 16777619u;
  }
  // Each component uses different bits of the hash and stays in a narrow band: saturation 0.45 to
  // 0.64, value 0.72 to 0.89, so no tile is grey or very dark.
  const float hue = static_cast<float>(hash % 360);
  const float sat = 0.45f + static_cast<float>((hash >> 9) % 20) / 100.0f;
  const float val = 0.72f + static_cast<float>((hash >> 17) % 18) / 100.0f;
  return FromHsv(hue, sat, val);
}

std::string_view PlaceholderArt::Label(std::string_view name) {
  while (!name.empty() && (name.back() == '/' || name.back() == '\\')) name.remove_suffix(1);
  const size_t cut = name.find_last_of("/\\");
  return cut == std::string_view::npos ? name : name.substr(cut + 1);
}

Bitmap PlaceholderArt::Make(std::string_view name, int w, int h, TextSystem& text) {
  w = std::max(w, 4);
  h = std::max(h, 4);
  Bitmap image(w, h);
  const Color fill = TileColor(name);
  const Color border{fill.r * 0.55f, fill.g * 0.55f, fill.b * 0.55f, 1};
  const float side = static_cast<float>(std::min(w, h));
  const float radius = side * 0.15f;
  const float borderWidth = std::max(1.5f, side / 40.0f);
  const float hw = w / 2.0f, hh = h / 2.0f;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Signed distance to the rounded rectangle, for anti-aliased edges.
      const float qx = std::fabs(x + 0.5f - hw) - (hw - radius);
      const float qy = std::fabs(y + 0.5f - hh) - (hh - radius);
      const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
      // Negative inside, zero on the edge. At pixel (50, 50) of a 100 x 100 tile the radius is 15
      // and d = -34.5 - 15 = -49.5.
      const float d = outside + std::min(std::max(qx, qy), 0.0f) - radius;
      const float coverage = Clamp01(0.5f - d);
      if (coverage <= 0) continue;
      // Goes from border to fill colour over one pixel, centred borderWidth inside the edge.
      const float inner = Clamp01(-d - borderWidth + 0.5f);
      image.At(x, y) = ToPixel(Color::Lerp(border, fill, inner), coverage);
    }
  }
  const std::string_view label = Label(name);
  // Empty when the name is empty or consists of separators only; the tile then stays blank.
  if (label.empty()) return image;
  const float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
  TextStyle style;
  style.color = luminance > 0.55f ? Color{0.08f, 0.08f, 0.08f, 1} : Color::White();
  style.align = TextAlign::MiddleCenter;
  style.wrap = true;
  style.bestFit = true;
  style.minSize = 6;
  style.maxSize = std::clamp(h / 4, 8, 72);
  const float margin = borderWidth + side * 0.06f;
  const Vector2 box{w - 2 * margin, h - 2 * margin};
  const TextImage t = text.Render(label, style, box);
  // The text's offset is relative to its box, which starts at the margin, so the margin is added
  // to get tile coordinates.
  const int ox = static_cast<int>(std::lround(margin + t.offset.x));
  const int oy = static_cast<int>(std::lround(margin + t.offset.y));
  image.BlendImage(t.image, ox, oy);
  return image;
}

}  // namespace ze
