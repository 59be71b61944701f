#pragma once
// Draw order of the screen, shared by drawing and hit testing: world sprites by
// sortingOrder (then hierarchy order), then canvas graphics: sorting roots by
// sortingOrder (then hierarchy order), and inside each, hierarchy order.
// Only active objects and enabled components count. The lists are reused between
// calls, so a steady frame does not allocate.
#include <vector>

namespace ze {

class Graphic;
class ParticleSystem;
class SpriteRenderer;

struct CanvasItem {
  Graphic* graphic;
  float groupAlpha;  // product of the enabled CanvasGroups above and on its object
  bool raycasts;     // every such group blocks raycasts and is interactable
};

class UiOrder {
 public:
  // Walks the scene once; the lists below then describe this moment.
  static void Collect();
  static const std::vector<SpriteRenderer*>& WorldSprites();
  static const std::vector<ParticleSystem*>& Particles();
  static const std::vector<CanvasItem>& CanvasItems();
  // Between frames: gives each list room for twice what it last held, so a screen that
  // fills up as a level plays (puffs, flights, popups) finds the room there in the frame.
  static void KeepRoom();
};

}  // namespace ze
