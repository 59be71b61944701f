/*
 * Lets a click through to onClick only if the button is interactable, active and enabled, and no
 * enabled CanvasGroup from its own object up to the root is non-interactable.
 */
#include "engine/ui/Button.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"

namespace ze {

bool Button::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  for (const GameObject* g = gameObject(); g; g = g->parentObject())
    if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled() && !cg->interactable) return false;
  return true;
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace ze
