/*
 * Turns pointer and wheel input into a position for the map content, worked out from where the
 * press began. Each move, including those Mapcontenner asks for, ends in ScrollTo, which applies
 * the limits and then lets LoadData update the map.
 */
#include "game/flow/MapDrag.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "game/core/LoadData.h"

namespace ze {

bool MapDrag::OverMap() const {
  GameObject* hit = Input::HitCanvas(Input::PointerPosition());
  return hit && (hit == gameObject() || hit->transform()->IsChildOf(transform()));
}

// The inner min keeps the lower limit from passing the upper one, which std::clamp doesn't allow.
// If minX exceeds maxX, the map is fixed at maxX.
float MapDrag::Clamp(float x) const { return std::clamp(x, std::min(minX, maxX), maxX); }

void MapDrag::ScrollTo(float x) {
  GameObject* c = content.get();
  if (!c) return;
  Vector3 p = c->transform()->localPosition();
  p.x = Clamp(x);
  c->transform()->set_localPosition(p);
  if (LoadData* map = LoadData::instance.get()) map->MapScroll();
}

void MapDrag::Update() {
  GameObject* c = content.get();
  if (!c) return;
  if (Input::GetMouseButtonDown()) {
    dragged = false;
    pressed_ = OverMap();
    startPointerX_ = Input::PointerPosition().x;
    startContentX_ = c->transform()->localPosition().x;
    return;
  }
  if (!pressed_) {
    const Vector2 wheel = Input::MouseScrollDelta();
    // Turning the wheel towards the player (or rightwards) goes on to later levels.
    const float step = (wheel.y - wheel.x) * wheelStep;
    if (step != 0 && OverMap()) ScrollTo(c->transform()->localPosition().x + step);
    return;
  }
  if (!Input::PointerHeld()) {
    pressed_ = false;
    return;
  }
  const float pointerX = Input::PointerPosition().x;
  float dx = pointerX - startPointerX_;
  // The threshold only guards the start of a drag. Once dragged is set, even a one-pixel move is
  // followed.
  if (!dragged && std::fabs(dx) < threshold) return;
  dragged = true;
  const float wanted = startContentX_ + dx;
  const float x = Clamp(wanted);
  if (x != wanted) {
    // Held at an end: the drag starts again from here.
    startContentX_ = x;
    startPointerX_ = pointerX;
  }
  ScrollTo(x);
}

}  // namespace ze
