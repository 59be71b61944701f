#pragma once
// Places rectangles on a texture page in shelves (rows) and takes them back,
// so many small pictures and texts share one texture and draw in one batch.
// Freed space is reused by later rectangles no taller than its shelf.
#include <optional>
#include <vector>

namespace ze {

struct AtlasRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const AtlasRect&) const = default;
};

class AtlasPacker {
 public:
  AtlasPacker(int width, int height) : width_(width), height_(height) {}

  // A free w x h place, or nothing when the page is full for that size.
  std::optional<AtlasRect> Allocate(int w, int h);
  // Returns a rectangle given by Allocate.
  void Free(const AtlasRect& r);
  int Used() const { return used_; }  // live rectangles

 private:
  struct Span {
    int x, w;
  };
  struct Shelf {
    int y, h;
    std::vector<Span> free;  // sorted by x, never touching
  };
  static bool Take(Shelf& shelf, int w, int& x);

  int width_, height_;
  int top_ = 0;  // where the next shelf opens
  int used_ = 0;
  std::vector<Shelf> shelves_;
};

}  // namespace ze
