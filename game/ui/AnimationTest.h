#pragma once
// Lively squash-and-stretch feedback: pops in when shown, breathes while idle, and
// squashes, wobbles and recovers on press, pointer enter/leave and tap. Each event
// stops this object's running tweens (only its own) before starting its chain.
#include "engine/object/Component.h"

namespace ze {

class AnimationTest : public Component {
 public:
  bool isPressed = false;
  static constexpr float kShowDelay = 0.4f;

  void OnEnable() override;
  unsigned PointerHandlers() const override {
    return kPointerDown | kPointerUp | kPointerEnter | kPointerExit | kPointerClick;
  }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;

 private:
  struct Step {
    float x, y, seconds;
  };
  void StopOwnTweens();
  // Plays the steps one after another, then the idle loop when asked.
  void Chain(std::initializer_list<Step> steps, bool thenIdle);
  void Idle();
};

}  // namespace ze
