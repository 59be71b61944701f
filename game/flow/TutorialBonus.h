#pragma once
// The world map's bonus-level tutorial (panels 0-3): the bonus node is raised above the
// overlay with a pointing hand, a tap on a level node lowers it again (step 2), and the
// end writes "keyTutorialBonus". While it shows it hides the starter-pack panel and the
// map tutorial every frame. Nothing in the game starts it yet: it waits for its content.
#include <string>

#include "game/flow/TutorialStep.h"

namespace ze {

class TutorialBonus : public StepTutorial {
 public:
  static inline Ref<TutorialBonus> intance;  // empty when the tutorial is not in the scene
  static inline bool isTutorialBonus = false;
  static inline int currentStep = 0;
  std::string keyTutorialBonus = "keyTutorialBonus";
  Ref<GameObject> mapRoot;    // "Canvas/MapArea", found at start
  Ref<GameObject> bonusNode;  // the bonus level's node while raised
  Ref<GameObject> bonusHand;  // the hand of step 1

  static const TutorialSpec& Spec();
  const TutorialSpec& spec() const override { return Spec(); }

  void OnEnable() override { SetInstance(); }
  void Start() override;
  void Update() override;
  void OnDestroy() override {
    if (intance.get() == this || !intance) Reset();
  }

  void SetStep(int n);
  void ActiveStep(int n) { ActiveTutorial(n); }
  void FinishTutorialBonus();
  static void Reset() {
    isTutorialBonus = false;
    currentStep = 0;
  }

 protected:
  void SetInstance() override { intance = this; }

 private:
  // The bonus node and its gem drawn at these orders (above the overlay, or back down).
  void RaiseNode(int nodeOrder, int gemOrder);
};

}  // namespace ze
