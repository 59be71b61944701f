#pragma once
// The in-level serve-fast booster: completes the orders of every customer present at
// once. Its stock of uses lives in a preference (5 when missing).
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class Text;

class BoostFastFood : public Component {
 public:
  static constexpr const char* kKey = "BoostFastFood";
  static inline int numberFastFood = 5;

  Ref<Text> textNumber;
  std::string KeyServeFast;  // unused by the game, kept for the layout

  void Start() override;
  void ServeFast();
};

}  // namespace ze
