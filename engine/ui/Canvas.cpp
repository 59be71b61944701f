/*
 * Tells whether a canvas sets its own draw order; the search for an enclosing Canvas starts at the
 * parent object, so this canvas does not find itself.
 */
#include "engine/ui/Canvas.h"

#include "engine/object/GameObject.h"

namespace ze {

bool Canvas::IsSortingRoot() const {
  GameObject* p = gameObject()->parentObject();
  return overrideSorting || !p || !p->GetComponentInParent<Canvas>(true);
}

}  // namespace ze
