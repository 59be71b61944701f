#pragma once
// The world map's step tutorial (panels 0-15 of "Prefab/Tutorial/TutorialMap"): the first
// visit (pick level 1, press Play), the second level, the upgrade before level 5, the three
// start boosters and the lost heart. The map creates it while a lesson is still due; the
// level start screen, the booster slots and the heart animation set its steps, the panels'
// controls the rest.
//
// A step whose panel cannot show (no tutorial in the scene, no such panel) is recorded and
// leaves `isTutorialMap` false, so nothing waits for a lesson that never appears. The
// statics belong to the scene: ResetAllTutorials() clears them when a scene starts.
#include <string>

#include "game/flow/TutorialStep.h"

namespace ze {

class DragSelectLevel;

class TutorialMap : public StepTutorial {
 public:
  static inline int currentStep = 0;
  static inline bool isTutorialMap = false;
  static inline Ref<TutorialMap> instance;

  static const TutorialSpec& Spec();
  const TutorialSpec& spec() const override { return Spec(); }

  void OnEnable() override { SetInstance(); }
  void Start() override;
  // The lesson leaves with its scene, and its statics with it.
  void OnDestroy() override {
    if (instance.get() == this || !instance) Reset();
  }

  // Records the step; shows its panel when the tutorial is in the scene.
  static void SetStep(int n);
  // Shows panel n (none for a number without a panel) and hides the others.
  void ActiveStep(int n);
  void FinishTutorial(const std::string& key);
  void FinishTutorialSubHeart();
  void FinishTutorialBoost(const std::string& key);
  // Controls on the level start screen, pressed from a panel.
  void ClickPlay();
  void ScreenUpgrade();
  void TutorialBoost(int k);
  // Panel controls.
  void GoToStep(int n) { SetStep(n); }

  static void Reset() {
    isTutorialMap = false;
    currentStep = 0;
  }
  // The level-node copy on panel n ("Level1" on panel 1, "Level2" on panel 2).
  DragSelectLevel* NodeCopy(int panel) const;

 protected:
  void SetInstance() override { instance = this; }

 private:
  bool ShowPanel(int n);
};

}  // namespace ze
