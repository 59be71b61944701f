#pragma once
// A cupcake flying to the customer that gets it (0.5 s), then gone with its holder.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class MoveFoodCupCake : public Component {
 public:
  Ref<Transform> _target;
  void Start() override;
};

}  // namespace ze
