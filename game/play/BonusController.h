#pragma once
// The floating "+N" label of a collected tip: rises for 2 s, then removes itself.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class Text;

class BonusController : public Component {
 public:
  Ref<Text> textCoin;
  void Start() override;
};

}  // namespace ze
