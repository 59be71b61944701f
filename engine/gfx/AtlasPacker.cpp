#include "engine/gfx/AtlasPacker.h"

#include <algorithm>

namespace ze {

bool AtlasPacker::Take(Shelf& shelf, int w, int& x) {
  for (size_t i = 0; i < shelf.free.size(); ++i) {
    Span& s = shelf.free[i];
    if (s.w < w) continue;
    x = s.x;
    s.x += w;
    s.w -= w;
    if (s.w == 0) shelf.free.erase(shelf.free.begin() + static_cast<long>(i));
    return true;
  }
  return false;
}

std::optional<AtlasRect> AtlasPacker::Allocate(int w, int h) {
  if (w <= 0 || h <= 0 || w > width_ || h > height_) return std::nullopt;
  // The lowest shelf that holds the height without wasting more than half of it.
  Shelf* best = nullptr;
  int x = 0;
  for (Shelf& shelf : shelves_) {
    if (shelf.h < h || shelf.h > h * 2 + 8) continue;
    if (best && shelf.h >= best->h) continue;
    if (std::any_of(shelf.free.begin(), shelf.free.end(), [&](const Span& s) { return s.w >= w; })) best = &shelf;
  }
  if (best) {
    Take(*best, w, x);
    ++used_;
    return AtlasRect{x, best->y, w, h};
  }
  const int shelfHeight = std::min(height_ - top_, (h + 7) / 8 * 8);
  if (shelfHeight < h) return std::nullopt;
  shelves_.push_back({top_, shelfHeight, {{w, width_ - w}}});
  if (width_ == w) shelves_.back().free.clear();
  top_ += shelfHeight;
  ++used_;
  return AtlasRect{0, shelves_.back().y, w, h};
}

void AtlasPacker::Free(const AtlasRect& r) {
  for (Shelf& shelf : shelves_) {
    if (shelf.y != r.y) continue;
    auto it = std::lower_bound(shelf.free.begin(), shelf.free.end(), r.x,
                               [](const Span& s, int x) { return s.x < x; });
    it = shelf.free.insert(it, {r.x, r.w});
    // Merge with the neighbours so a freed row can take a wide rectangle again.
    if (it + 1 != shelf.free.end() && it->x + it->w == (it + 1)->x) {
      it->w += (it + 1)->w;
      shelf.free.erase(it + 1);
    }
    if (it != shelf.free.begin() && (it - 1)->x + (it - 1)->w == it->x) {
      (it - 1)->w += it->w;
      shelf.free.erase(it);
    }
    // An emptied page starts over, so its shelf heights do not stay fixed forever.
    if (--used_ == 0) {
      shelves_.clear();
      top_ = 0;
    }
    return;
  }
}

}  // namespace ze
