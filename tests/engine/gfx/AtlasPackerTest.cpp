/*
 * Puts a 256 x 256 packer through 2000 random steps of placing and freeing, and compares each
 * placement with the list of live rectangles. Afterwards the emptied page must take one rectangle
 * of its full size.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/gfx/AtlasPacker.h"

namespace ze {
namespace {

// Strict comparisons let rectangles touch: spans 0 to 10 and 10 to 20 share no pixel.
bool Overlap(const AtlasRect& a, const AtlasRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(AtlasPackerTest, PlacesWithoutOverlapAndReusesFreedSpace) {
  AtlasPacker packer(256, 256);
  // The fixed seed repeats the same steps on each run.
  std::mt19937 rng(3);
  std::vector<AtlasRect> live;
  int refused = 0;
  for (int step = 0; step < 2000; ++step) {
    if (!live.empty() && rng() % 3 == 0) {
      const size_t i = rng() % live.size();
      packer.Free(live[i]);
      live.erase(live.begin() + static_cast<long>(i));
      continue;
    }
    // Sizes run from 4 x 4 to 63 x 43.
    const auto r = packer.Allocate(4 + static_cast<int>(rng() % 60), 4 + static_cast<int>(rng() % 40));
    if (!r) {
      ++refused;
      continue;
    }
    ASSERT_GE(r->x, 0);
    ASSERT_GE(r->y, 0);
    ASSERT_LE(r->x + r->w, 256);
    ASSERT_LE(r->y + r->h, 256);
    for (const AtlasRect& other : live) ASSERT_FALSE(Overlap(*r, other));
    live.push_back(*r);
  }
  // Used counts rectangles, not area.
  EXPECT_EQ(packer.Used(), static_cast<int>(live.size()));
  EXPECT_GT(refused, 0);  // the page did fill up
  for (const AtlasRect& r : live) packer.Free(r);
  // Emptied, the page takes a full-size rectangle again.
  EXPECT_TRUE(packer.Allocate(256, 256).has_value());
  EXPECT_FALSE(packer.Allocate(1, 1).has_value());
  EXPECT_FALSE(packer.Allocate(300, 10).has_value());
}

}  // namespace
}  // namespace ze
