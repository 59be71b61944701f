#pragma once
// Content referenced by resource path. A sprite whose file is missing still draws
// (as a labelled placeholder); a clip whose file is missing plays silently.
#include <set>
#include <string>
#include <string_view>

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

// Every sprite path content was read with or drawing looked up, while recording is on,
// so a test can ask that each one has a picture behind it.
struct SpriteLedger {
  static void Record(bool on);
  static void Note(std::string_view path);
  static std::set<std::string> Seen();  // lower case
};

struct AudioClip {
  std::string path;  // resource path under audio/, or an absolute file path
  explicit operator bool() const { return !path.empty(); }
  bool operator==(const AudioClip&) const = default;
};

}  // namespace ze
