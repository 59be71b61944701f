#pragma once
// A picture on the canvas: sprite by resource path, tint, fill.
#include "engine/res/Assets.h"
#include "engine/ui/Graphic.h"

namespace ze {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
// Same numbering as the drawing layer: 0 horizontal, 1 vertical, 2 radial 90,
// 3 radial 180, 4 radial 360.
enum class ImageFillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image : public Graphic {
 public:
  Image() { roles_ |= kRoleImage; }
  Sprite sprite;
  mutable SpriteDrawCache drawCache;  // the renderer's, not content
  ImageType type = ImageType::Simple;
  ImageFillMethod fillMethod = ImageFillMethod::Radial360;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  // Sizes the rectangle to the sprite's pixel size (or 100x100 when unknown).
  void SetNativeSize();
  // Filled images draw only fillAmount of the picture.
  bool IsFilled() const { return type == ImageType::Filled; }
};

// Pixel size of a sprite; the drawing backend installs the real lookup.
struct SpriteSizes {
  static inline Vector2 (*lookup)(const Sprite&) = nullptr;
  static Vector2 Of(const Sprite& s) { return lookup ? lookup(s) : Vector2{100, 100}; }
};

}  // namespace ze
