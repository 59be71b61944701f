#pragma once
// The cooldown on the map's endless button. Leaving a run starts it (two hours); while the
// key "Reload Endless Level" exists the control stays active, counts the time left down on
// its text and keeps the button locked; at zero it clears its keys and unlocks the button.
// The time left is held to [0, 2 h] whatever the clock or the saved dates say.
#include <string>
#include <string_view>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace ze {

class Text;

class EndlessControl : public Component {
 public:
  Ref<Text> TimeReloadEndless;
  Ref<GameObject> BtnEndlessLevel;  // the lock over the button while the cooldown runs
  Ref<GameObject> handEndless;
  Ref<GameObject> levelEndLess;    // the start popup the button opens
  Ref<GameObject> congratEndless;  // shown once, the first time the run is open
  double remainingSeconds = 0;

  static inline Ref<EndlessControl> instance;  // the map's control, registered on start
  static inline double timeToReloadEndless = 0;  // the cooldown's end (OLE automation date)

  static constexpr const char* kStartKey = "startsaveTimeReloadEndless";
  static constexpr const char* kEndKey = "reactivatesaveTimeReloadEndless";
  static constexpr const char* kRunningKey = "Reload Endless Level";
  static constexpr double kCooldownSeconds = 120 * 60;

  // Starts a cooldown from now.
  static void saveTimeReloadEndless();
  // Seconds left of the running cooldown, held to [0, 2 h]; 0 when none runs.
  static double SecondsLeft();
  // "H:MM:SS" with the hours in full.
  static std::string FormatLeft(double seconds);

  static void SetDouble(std::string_view key, double value);
  static double GetDouble(std::string_view key, double def = 0);
  static double StringToDouble(std::string_view text);
  static void DeleTeFileSave(std::string_view key);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The button: opens the start popup (not during a cooldown).
  void OpenEndless();
  // Shows or hides the hand that points at the button.
  void ShowHand(bool on);

 private:
  void Lock(bool locked);
};

}  // namespace ze
