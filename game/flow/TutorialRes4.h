#pragma once
// The sushi restaurant's step tutorial (panels 0-17 of "Prefab/Tutorial/TutorialRes4"):
// the first sushi of level 111, the bin and the menu board of level 112, and one panel for
// each new ingredient. It stops whenever its object is hidden and is removed when it ends.
#include "game/flow/TutorialFacade.h"

namespace ze {

class GameManage;
class Text;

class TutorialRes4 : public TutorialFacade<TutorialRes4> {
 public:
  Ref<Text> textB2;             // the bubble text the rice step rewrites
  Ref<GameObject> cookRice;     // the rice cooker's animation object in use
  Ref<GameManage> Manage;

  static const TutorialSpec& Spec();
  void OnEnable() override;
  void OnDisable() override { isTutorial = false; }
  // Panel control: the rice cooker starts from the panel.
  void ClickPanSushi();
  // Panel control: the lesson moves on to step n.
  void GoToStep(int n) { SetStep(n); }

 protected:
  void StepEffect(int n) override;
  void TakeLevelObjects() override;
  // The first day's served sushi leaves the real first plate empty; the object goes.
  void OnFinished(const std::string& key) override;
};

}  // namespace ze
