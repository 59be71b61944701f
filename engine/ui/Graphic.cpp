/*
 * Combines the enabled CanvasGroups from the graphic's own object up to the root: alphas multiply,
 * while a single group that refuses raycasts or interaction refuses the tap.
 */
#include "engine/ui/Graphic.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"

namespace ze {

float Graphic::GroupAlpha() const {
  float a = 1;
  for (const GameObject* g = gameObject(); g; g = g->parentObject())
    if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled()) a *= cg->alpha;
  return a;
}

// Colour alpha 0.5 under groups of 0.5 and 0.8 gives 0.5 * 0.4 = 0.2.
float Graphic::EffectiveAlpha() const { return color.a * GroupAlpha(); }

bool Graphic::GroupAllowsRaycast() const {
  for (const GameObject* g = gameObject(); g; g = g->parentObject())
    if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled() && (!cg->blocksRaycasts || !cg->interactable))
      return false;
  return true;
}

}  // namespace ze
