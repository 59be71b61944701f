#pragma once
// Draw order of the screen, shared by drawing and hit testing: world sprites by
// sortingOrder (then hierarchy order), then canvas graphics: sorting roots by
// sortingOrder (then hierarchy order), and inside each, hierarchy order.
// Only active objects and enabled components count. The lists are reused between
// calls, so a steady frame does not allocate.
#include <vector>

namespace ze {

class Graphic;
class SpriteRenderer;

class UiOrder {
 public:
  static const std::vector<SpriteRenderer*>& WorldSprites();
  static const std::vector<Graphic*>& CanvasGraphics();
};

}  // namespace ze
