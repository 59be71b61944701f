/*
 * Supplies a sprite's drawn size and tests a world point against a box in the collider's local
 * space.
 */
#include "engine/ui/SpriteRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

namespace ze {

Vector2 SpriteRenderer::DrawSize() const {
  // Both sides must be positive; {50, 0} still uses the sprite's size.
  if (size.x > 0 && size.y > 0) return size;
  return SpriteSizes::Of(sprite);
}

bool BoxCollider2D::Contains(Vector2 world) const {
  Vector3 local = transform()->InverseTransformPoint({world.x, world.y, 0});
  // Edges count as inside: width 100 at offset 0 accepts -50 to 50.
  return std::fabs(local.x - offset.x) <= size.x / 2 && std::fabs(local.y - offset.y) <= size.y / 2;
}

}  // namespace ze
