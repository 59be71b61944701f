#pragma once
// A UI root (or a nested canvas that overrides sorting). Root canvases draw after
// the world sprites, in order of sortingOrder, then hierarchy order; a nested canvas
// with overrideSorting draws its subtree at its own sortingOrder.
#include "engine/object/Component.h"
#include "engine/sys/Math.h"

namespace ze {

class Canvas : public Component {
 public:
  Canvas() { roles_ = kRoleCanvas; }
  Vector2 referenceResolution{1920, 1080};
  bool overrideSorting = false;
  int sortingOrder = 0;
  // The canvas that decides this one's order: itself when root or overriding.
  bool IsSortingRoot() const;
};

// How much of a subtree shows (alpha multiplies down the tree) and takes taps.
class CanvasGroup : public Component {
 public:
  CanvasGroup() { roles_ = kRoleGroup; }
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace ze
