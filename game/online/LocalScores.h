#pragma once
// The friends' score table. No social user can sign in in this build, so posting and
// reading scores do nothing.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class LocalScores : public Component {
 public:
  static inline Ref<LocalScores> instance;
  void Awake() override { instance = this; }
  void localScoresbutton() {}
  void localScoresbuttonGet() {}
};

}  // namespace ze
