#include "engine/gfx/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace ze {
namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<Vector2> FullSquare() { return {{0, 0}, {1, 0}, {1, 1}, {0, 1}}; }

// Where a ray from p (inside or on the square) leaves the unit square.
Vector2 RayExit(Vector2 p, double deg) {
  const double r = deg * kPi / 180.0;
  const double dx = std::cos(r), dy = std::sin(r);
  double t = 1e9;
  auto consider = [&](double d, double from) {
    if (std::fabs(d) < 1e-9) return;
    const double tt = ((d > 0 ? 1.0 : 0.0) - from) / d;
    if (tt > 1e-9) t = std::min(t, tt);
  };
  consider(dx, p.x);
  consider(dy, p.y);
  if (t > 1e8) t = 0;
  auto clamp01 = [](double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); };
  return {clamp01(p.x + dx * t), clamp01(p.y + dy * t)};
}

double Wrap360(double deg) {
  double w = std::fmod(deg, 360.0);
  return w < 0 ? w + 360.0 : w;
}

// Sector of the unit square between angles [from, from + sweep] (degrees, y-down so
// increasing angle turns clockwise on screen), seen from pivot.
std::vector<Vector2> Sector(Vector2 pivot, double from, double sweep) {
  std::vector<Vector2> poly{pivot, RayExit(pivot, from)};
  struct Corner { double rel; Vector2 p; };
  std::vector<Corner> inside;
  const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const Vector2& c : corners) {
    const double dx = c.x - pivot.x, dy = c.y - pivot.y;
    if (std::hypot(dx, dy) < 1e-6) continue;  // the pivot corner itself
    const double rel = Wrap360(std::atan2(dy, dx) * 180.0 / kPi - from);
    if (rel > 1e-6 && rel < sweep - 1e-6) inside.push_back({rel, c});
  }
  std::sort(inside.begin(), inside.end(), [](const Corner& l, const Corner& r) { return l.rel < r.rel; });
  for (const Corner& c : inside) poly.push_back(c.p);
  poly.push_back(RayExit(pivot, from + sweep));
  return poly;
}

}  // namespace

bool FillGeometry::IsRectangle(FillMethod method, float amount) {
  return method == FillMethod::None || method == FillMethod::Horizontal ||
         method == FillMethod::Vertical || amount >= 1.0f;
}

std::vector<Vector2> FillGeometry::Polygon(FillMethod method, int origin, bool clockwise, float amount) {
  if (method == FillMethod::None) return FullSquare();
  if (!(amount > 0.0f)) return {};
  if (amount >= 1.0f) return FullSquare();
  const float f = amount;
  const int k = ((origin % 4) + 4) % 4;
  switch (method) {
    case FillMethod::Horizontal:
      if (k % 2 == 0) return {{0, 0}, {f, 0}, {f, 1}, {0, 1}};
      return {{1 - f, 0}, {1, 0}, {1, 1}, {1 - f, 1}};
    case FillMethod::Vertical:
      if (k % 2 == 0) return {{0, 1 - f}, {1, 1 - f}, {1, 1}, {0, 1}};
      return {{0, 0}, {1, 0}, {1, f}, {0, f}};
    case FillMethod::Radial90: {
      const Vector2 pivots[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
      // Each origin is the previous one turned a quarter clockwise; clockwise
      // sweeps from bottom-left start pointing up and turn towards the right.
      const double cwStart = 270.0 + 90.0 * k;
      const double sweep = 90.0 * f;
      return Sector(pivots[k], clockwise ? cwStart : cwStart + 90.0 - sweep, sweep);
    }
    case FillMethod::Radial180: {
      const Vector2 pivots[4] = {{0.5f, 1}, {0, 0.5f}, {0.5f, 0}, {1, 0.5f}};
      // From the bottom edge a clockwise sweep starts pointing left and passes over the top.
      const double cwStart = 180.0 + 90.0 * k;
      const double sweep = 180.0 * f;
      return Sector(pivots[k], clockwise ? cwStart : cwStart + 180.0 - sweep, sweep);
    }
    case FillMethod::Radial360: {
      const double starts[4] = {90.0, 0.0, 270.0, 180.0};  // bottom, right, top, left
      const double sweep = 360.0 * f;
      return Sector({0.5f, 0.5f}, clockwise ? starts[k] : starts[k] - sweep, sweep);
    }
    case FillMethod::None:
      break;
  }
  return FullSquare();
}

float FillGeometry::Area(const std::vector<Vector2>& poly) {
  double s = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Vector2& p = poly[i];
    const Vector2& q = poly[(i + 1) % poly.size()];
    s += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
  }
  return static_cast<float>(std::fabs(s) * 0.5);
}

}  // namespace ze
