#pragma once
// The rising "+" coin text of a served customer: pops, rises 30 pixels, fades to
// transparent yellow and removes itself, 1.2 s in all (scaled time).
#include "engine/object/Component.h"

namespace ze {

class Text;

class PlusCoin : public Component {
 public:
  Ref<Text> txtNUmber;
  static constexpr float kRise = 30;

  void Start() override;
};

}  // namespace ze
