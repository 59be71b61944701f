#pragma once
// The cupcake button of a gameplay scene: hands a cupcake to the customer who has waited
// longest (waiting starts again, the patience bar refills, heart goals give the heart
// back) while the player's stock ("numberCupCake", 5 at first) has one left.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class PlayerController;
class Text;

class CupCake : public Component {
 public:
  static inline int numberCupCake = 5;
  static constexpr const char* kFlight = "OrderEffect/FoodCupCake";  // the cake flying to the customer
  Ref<Text> textNumber;

  void Start() override;
  unsigned PointerHandlers() const override { return kPointerClick; }
  void OnPointerClick(const PointerEvent& e) override;
  // Gives a cupcake; the flight starts at `from` (world). False when nothing changed.
  bool Give(Vector2 from);
  void SaveCupCake();

 private:
  std::vector<PlayerController*> seated_;  // kept: who sits at the counter at a use
};

}  // namespace ze
