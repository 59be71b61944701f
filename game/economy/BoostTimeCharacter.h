#pragma once
// The in-level stop-time booster: freezes the patience of the customers seated at the
// counter for 15 seconds of game time. Its stock of uses lives in a preference (5 when
// missing); a use during a freeze spends another, restarts the clock and re-collects.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class PlayerController;
class Text;

class BoostTimeCharacter : public Component {
 public:
  static constexpr const char* kKey = "BoostTimeCharacter";
  static inline int numberStopTime = 5;
  static inline float timeStop = 15;

  Ref<Text> txtNumber, txtTimer;
  std::string KeyStopTime;  // unused by the game, kept for the layout

  void Start() override;
  void Update() override;
  void StopTimeCharacter();
  void RunTimeCharacter();

  float secondsLeft() const { return left_; }

 private:
  float left_ = 0;
  bool running_ = false;
  std::vector<Ref<PlayerController>> frozen_;  // those frozen by the last use
  std::vector<PlayerController*> seated_;      // kept: who sits at the counter at a use
};

}  // namespace ze
