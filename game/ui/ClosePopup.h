#pragma once
// Popup scale helper on a popup's root: scales in when shown and out when closed
// (a press on the popup closes it), on unscaled time so it works while paused.
#include "engine/object/Component.h"

namespace ze {

class ClosePopup : public Component {
 public:
  static constexpr float kTime = 0.2f;

  // Scales out and hides (the popup is reused).
  void closePopup();
  // Scales out and removes the popup.
  void closePopupNoads();

  void OnEnable() override;
  unsigned PointerHandlers() const override { return kPointerDown; }
  void OnPointerDown(const PointerEvent&) override { closePopup(); }

 private:
  void ScaleOut(bool destroy);
};

}  // namespace ze
