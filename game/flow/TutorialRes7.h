#pragma once
// The sandwich restaurant's step tutorial (panels 0-10 of "Prefab/Tutorial/TutorialRes7"):
// the sandwich day of level 281, then one panel for donuts, cheese, tomato and soup; writes
// the keys of earlier levels' panels.
#include "game/flow/TutorialFacade.h"

namespace ze {

class GameManage;

class TutorialRes7 : public TutorialFacade<TutorialRes7> {
 public:
  Ref<GameObject> handB3, handB10;  // carry copies of the sandwich station handler
  static const TutorialSpec& Spec();
  GameManage* GetGameManage();

 protected:
  void StepEffect(int n) override;

 private:
  Ref<GameManage> gameManage_;
};

}  // namespace ze
