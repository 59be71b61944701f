/*
 * Turns presses and drags into a value and the value into anchors. A press starts a drag,
 * LateUpdate follows the pointer until release, and both go through set_value, so listeners hear
 * only real changes. Scrollbar has no pointer handling here and just places its handle.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"

namespace ze {

void Slider::SetValueWithoutNotify(float v) {
  // The limits may be given in reverse; sorting them keeps the clamp valid.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  value_ = v;
  Layout();
}

void Slider::set_value(float v) {
  float old = value_;
  SetValueWithoutNotify(v);
  if (value_ != old) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  // Equal limits would divide by zero. Reversed limits still work: value 4 in 10..0 gives -6 / -10
  // = 0.6.
  return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue);
}

void Slider::Layout() {
  float t = normalizedValue();
  if (RectTransform* f = fillRect.get()) {
    // Only the x anchors follow the value; the y anchors keep their layout.
    f->set_anchorMin({0, f->anchorMin().y});
    f->set_anchorMax({t, f->anchorMax().y});
  }
  if (RectTransform* h = handleRect.get()) {
    h->set_anchorMin({t, h->anchorMin().y});
    h->set_anchorMax({t, h->anchorMax().y});
  }
}

void Slider::SetFromWorld(Vector2 p) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Vector3 local = rt->InverseTransformPoint({p.x, p.y, 0});
  Rect r = rt->rect();
  // With a left edge at -100 and width 200, local x 50 gives t = 0.75.
  float t = r.width > 0 ? Clamp01((local.x - r.x) / r.width) : 0;
  set_value(minValue + t * (maxValue - minValue));
}

void Slider::OnPointerDown(const PointerEvent& e) {
  if (!interactable) return;
  dragging_ = true;
  SetFromWorld(e.position);
}

void Slider::LateUpdate() {
  if (!dragging_) return;
  // Release is polled, so a drag also ends when the pointer is let go outside the slider.
  if (!Input::PointerHeld()) {
    dragging_ = false;
    return;
  }
  SetFromWorld(Input::PointerPosition());
}

void Scrollbar::set_value(float v) {
  v = Clamp01(v);
  if (v == value_) return;
  value_ = v;
  if (RectTransform* h = handleRect.get()) {
    // The handle travels over what its length leaves free: size 0.2 at value 0.5 spans 0.4 to 0.6,
    // and at value 1 it ends exactly at 1.
    float start = v * (1 - size);
    h->set_anchorMin({start, h->anchorMin().y});
    h->set_anchorMax({start + size, h->anchorMax().y});
  }
  onValueChanged.Invoke(value_);
}

}  // namespace ze
