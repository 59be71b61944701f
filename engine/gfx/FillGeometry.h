#pragma once
// The visible part of a filled image as a polygon in the unit square
// (u right, v down, both 0..1), drawn as a triangle fan around its first point
// (every point is visible from it); texture coordinates equal the positions. Radial fills sweep by angle
// around their pivot, so a 0.25 sweep of Radial360 covers a quarter of the area.
#include <vector>

#include "engine/gfx/GfxTypes.h"

namespace ze {

class FillGeometry {
 public:
  // Empty when nothing shows (amount <= 0); the full square (4 points) for None or amount >= 1.
  static std::vector<Vector2> Polygon(FillMethod method, int origin, bool clockwise, float amount);
  // True when the polygon is an axis-aligned rectangle (None, Horizontal, Vertical, full).
  static bool IsRectangle(FillMethod method, float amount);
  // Area of a polygon (shoelace), for checks and tests.
  static float Area(const std::vector<Vector2>& poly);
};

}  // namespace ze
