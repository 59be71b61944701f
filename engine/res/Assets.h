#pragma once
// Content referenced by resource path. A sprite whose file is missing still draws
// (as a labelled placeholder); a clip whose file is missing plays silently.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <set>
#include <string>
#include <string_view>

namespace ze {

// A resource path (or another short text, such as a per-level key) put together on the
// stack ("Restaurant3/Up" << 2 << "/dish-donut"), for the frames that change pictures as
// the player cooks: Sprite::Set takes it into the sprite's own room, so no text is made on
// the heap. Parts past its room are cut.
class PathText {
 public:
  PathText() = default;
  // The parts one after the other: PathText::Of("Restaurant4/Up", level, "/wasabi").
  template <class... Parts>
  static PathText Of(const Parts&... parts) {
    PathText p;
    (p << ... << parts);
    return p;
  }
  PathText& operator<<(std::string_view s) {
    const size_t n = std::min(s.size(), sizeof buf_ - len_);
    std::memcpy(buf_ + len_, s.data(), n);
    len_ += n;
    return *this;
  }
  PathText& operator<<(const char* s) { return *this << std::string_view(s); }
  PathText& operator<<(double) = delete;  // a picture path holds whole numbers only
  PathText& operator<<(int n) {
    const auto r = std::to_chars(buf_ + len_, buf_ + sizeof buf_, n);
    if (r.ec == std::errc()) len_ = size_t(r.ptr - buf_);  // a number that does not fit is left out
    return *this;
  }
  std::string_view view() const { return {buf_, len_}; }
  operator std::string_view() const { return view(); }

 private:
  char buf_[128];
  size_t len_ = 0;
};

struct Sprite {
  std::string path;  // resource path under sprites/, e.g. "UI/btn_play"
  explicit operator bool() const { return !path.empty(); }
  bool operator==(const Sprite&) const = default;
  // Into the path's own room (a PathText, or any text), so no new text is made.
  void Set(std::string_view p) { path.assign(p); }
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
