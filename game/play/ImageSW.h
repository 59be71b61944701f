#pragma once
// The sandwich being assembled on a plate: the kitchen shows its layers and reads back
// which sandwich it holds.
#include "game/play/SandwichLayers.h"

namespace ze {

class ImageSW : public SandwichLayers {
 public:
  void Start() override { TakeKitchenSprites(); }
  // Sandwich id 1..7 of the visible meat1/salad/tomato/cheese, -1 for any other set.
  int SetIdSubway() const;
  // Hides meat, salad, cheese and tomato; the bread stays.
  void ResetImageSubway();
};

}  // namespace ze
