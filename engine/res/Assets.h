#pragma once
// Content referenced by resource path. A sprite whose file is missing still draws
// (as a labelled placeholder); a clip whose file is missing plays silently.
#include <string>

namespace ze {

struct Sprite {
  std::string path;  // resource path under sprites/, e.g. "UI/btn_play"
  explicit operator bool() const { return !path.empty(); }
  bool operator==(const Sprite&) const = default;
};

// What the drawing layer last resolved a sprite to, so a steady frame needs no
// lookups; `device` tells which drawing device the texture belongs to.
struct SpriteDrawCache {
  std::string path;
  int w = 0, h = 0;
  uint32_t texture = 0;
  uint64_t device = 0;
};

struct AudioClip {
  std::string path;  // resource path under audio/, or an absolute file path
  explicit operator bool() const { return !path.empty(); }
  bool operator==(const AudioClip&) const = default;
};

}  // namespace ze
