#pragma once
// Value types of the drawing primitives. Canvas coordinates are pixels of the
// logical canvas (1920x1080 unless changed): origin top-left, x right, y down.
// Local rectangles handed to draw calls are y-down in their own space too; a
// caller with a y-up world composes the flip into the matrix it passes.
#include <cstdint>
#include <string>

#include "engine/sys/Math.h"

namespace ze {

// Handle of a texture owned by a GfxDevice; 0 means "none".
using TextureId = uint32_t;
inline constexpr TextureId kNoTexture = 0;

// How much of an image is shown. Origins (y down on screen):
//   Horizontal: 0 left, 1 right.        Vertical: 0 bottom, 1 top.
//   Radial90:   0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right (the pivot corner).
//   Radial180:  0 bottom, 1 left, 2 top, 3 right (the pivot edge).
//   Radial360:  0 bottom, 1 right, 2 top, 3 left (where the sweep starts).
enum class FillMethod { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Nine-way anchor of text in its box; values match the scene files' 0..8 order.
enum class TextAlign : int {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

// One textured (or, without a texture, solid) quad. The local rectangle's
// corners go through `transform` to canvas pixels, so rotation, scale and
// flips all come from the matrix.
struct SpriteDraw {
  TextureId texture = kNoTexture;
  Matrix2D transform;
  Rect local{0, 0, 1, 1};
  Rect uv{0, 0, 1, 1};        // part of the texture, normalised 0..1, v down
  Color tint = Color::White();  // multiplies the texture; straight alpha, blended
  FillMethod fill = FillMethod::None;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1.0f;
};

// How a text is set. Sizes and widths are canvas pixels.
struct TextStyle {
  std::string font = "default";  // font role, see TextSystem::SetFontRole
  int size = 32;
  Color color = Color::White();
  TextAlign align = TextAlign::UpperLeft;
  bool wrap = true;               // wrap at the box width; otherwise lines only break at '\n'
  bool bestFit = false;           // pick the largest size in [minSize, maxSize] that fits the box
  int minSize = 10;
  int maxSize = 40;
  float lineSpacing = 1.0f;       // multiplies the natural line height
  float outlineWidth = 0;         // 0 = no outline
  Color outlineColor = Color::Black();
  bool shadow = false;
  Vector2 shadowOffset{2, 2};     // canvas pixels, y down
  Color shadowColor{0, 0, 0, 0.5f};
};

}  // namespace ze
