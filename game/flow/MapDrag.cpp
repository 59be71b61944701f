#include "game/flow/MapDrag.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "game/core/LoadData.h"

namespace ze {

void MapDrag::Update() {
  GameObject* c = content.get();
  if (!c) return;
  if (Input::GetMouseButtonDown()) {
    dragged = false;
    GameObject* hit = Input::HitCanvas(Input::PointerPosition());
    pressed_ = hit && (hit == gameObject() || hit->transform()->IsChildOf(transform()));
    startPointerX_ = Input::PointerPosition().x;
    startContentX_ = c->transform()->localPosition().x;
    return;
  }
  if (!pressed_) return;
  if (!Input::PointerHeld()) {
    pressed_ = false;
    return;
  }
  float dx = Input::PointerPosition().x - startPointerX_;
  if (!dragged && std::fabs(dx) < threshold) return;
  dragged = true;
  Vector3 p = c->transform()->localPosition();
  p.x = std::clamp(startContentX_ + dx, minX, maxX);
  c->transform()->set_localPosition(p);
  if (LoadData* map = LoadData::instance.get()) map->MapScroll();
}

}  // namespace ze
