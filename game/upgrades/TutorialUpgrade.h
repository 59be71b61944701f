#pragma once
// The upgrade screen's tutorial; so far its running flag, which the level start screen sets
// at level 5 before the tutorial was done.
namespace ze {

struct TutorialUpgrade {
  static inline bool isTutorial = false;
};

}  // namespace ze
