#pragma once
// The pack popup's one-panel lesson: it shows over the first pack the player opens and
// its control ends it for good ("TutorialIAP"), removing the lesson. Once done it removes
// itself as soon as it starts.
#include "engine/object/Component.h"

namespace ze {

class TutorialIAP : public Component {
 public:
  void Start() override;
  void FinishTutorialIAP();
};

}  // namespace ze
