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

struct AudioClip {
  std::string path;  // resource path under audio/
  explicit operator bool() const { return !path.empty(); }
  bool operator==(const AudioClip&) const = default;
};

}  // namespace ze
