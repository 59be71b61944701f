#pragma once
// Lengths and speeds of level play in canvas pixels. The level layout was tuned in
// "scene units" of 1/10 of the screen height; this converts them once.
namespace ze::PlayUnits {

inline constexpr float kUnit = 108.f;               // one scene unit in canvas pixels
inline constexpr float kWalkSpeed = 0.7f * kUnit;   // customers, per second
inline constexpr float kArriveDistance = 0.05f * kUnit;
// A customer whose local x lies strictly inside this band is still in the restaurant.
inline constexpr float kInsideHalfWidth = 700.f;

}  // namespace ze::PlayUnits
