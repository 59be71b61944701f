#pragma once
// A value between minValue and maxValue set by dragging along the slider's width.
// fillRect stretches from the left edge to the value; handleRect sits at the value.
#include "engine/res/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"

namespace ze {

class RectTransform;

class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  EventOf<float> onValueChanged;

  float value() const { return value_; }
  // Clamps (and rounds for whole numbers); listeners run only when the value changes.
  void set_value(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;

  unsigned PointerHandlers() const override { return kPointerDown; }
  void OnPointerDown(const PointerEvent& e) override;
  void LateUpdate() override;

 private:
  float value_ = 0;
  bool dragging_ = false;
  void SetFromWorld(Vector2 p);
  void Layout();
};

class Scrollbar : public Component {
 public:
  float size = 0.2f;  // handle length as a fraction of the track
  bool interactable = true;
  Ref<RectTransform> handleRect;
  EventOf<float> onValueChanged;
  float value() const { return value_; }
  void set_value(float v);

 private:
  float value_ = 0;
};

}  // namespace ze
