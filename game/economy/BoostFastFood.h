#pragma once
// The in-level serve-fast booster: completes the orders of every customer present at
// once. Its stock of uses lives in a preference (5 when missing).
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class PlayerController;
class Text;

class BoostFastFood : public Component {
 public:
  static constexpr const char* kKey = "BoostFastFood";
  static inline int numberFastFood = 5;

  Ref<Text> textNumber;
  std::string KeyServeFast;  // unused by the game, kept for the layout

  void Start() override;
  void ServeFast();

 private:
  std::vector<PlayerController*> present_;  // kept: the customers at a use
};

}  // namespace ze
