#pragma once
// World sprites (outside the canvas) drawn before the canvas by sortingOrder, and the
// box colliders that take taps on them.
#include "engine/object/Component.h"
#include "engine/res/Assets.h"
#include "engine/sys/Math.h"

namespace ze {

class SpriteRenderer : public Component {
 public:
  SpriteRenderer() { roles_ = kRoleSprite; }
  Sprite sprite;
  mutable SpriteDrawCache drawCache;  // the renderer's, not content
  Color color = Color::White();
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
  // Drawn size in world units; zero uses the sprite's pixel size.
  Vector2 size{0, 0};
  Vector2 DrawSize() const;
};

class BoxCollider2D : public Component {
 public:
  BoxCollider2D() { roles_ = kRoleCollider; }
  Vector2 size{100, 100};
  Vector2 offset{0, 0};
  bool Contains(Vector2 world) const;
};

}  // namespace ze
