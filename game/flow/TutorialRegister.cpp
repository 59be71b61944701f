// Component types of the tutorials, by the names content files use. Called from the
// kitchen's registration, which starts the tutorials of each gameplay scene.
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/flow/CircleTutorial.h"
#include "game/flow/HeartController.h"
#include "game/flow/TutorialBonus.h"
#include "game/flow/TutorialBurn.h"
#include "game/flow/TutorialController.h"
#include "game/flow/TutorialHand.h"
#include "game/flow/TutorialIAP.h"
#include "game/flow/TutorialMap.h"
#include "game/flow/TutorialNoel.h"
#include "game/flow/TutorialOff.h"
#include "game/flow/TutorialRes2.h"
#include "game/flow/TutorialRes3.h"
#include "game/flow/TutorialRes4.h"
#include "game/flow/TutorialRes6.h"
#include "game/flow/TutorialRes7.h"
#include "game/flow/TutorialRestaurant1.h"

namespace ze {

namespace {
// Registers what the step tutorials share and returns the registration, so a caller can chain its
// own fields and methods onto it. T must offer these four members publicly, or the instantiation
// does not compile.
template <class T>
auto RegisterStepTutorial(const char* name) {
  return ComponentRegistry::Register<T>(name)
      .Field("Tutorial", &T::Tutorial)
      .Method("ActiveTutorial", &T::ActiveTutorial)
      .Method("FinishTutorial", &T::FinishTutorial)
      .Method("FinishTutorialDay1", &T::FinishTutorialDay1);
}
}  // namespace

// The strings are what content files refer to, so a C++ member can be renamed freely while its
// string has to stay.
void RegisterTutorialComponents() {
  using R = ComponentRegistry;
  // Written out in full instead of using the helper, because the name "FinishTutorial" is bound to
  // FinishKey here.
  R::Register<TutorialController>("TutorialController")
      .Field("Tutorial", &TutorialController::Tutorial)
      .Field("handB5", &TutorialController::handB5)
      .Method("NextStep", &TutorialController::NextStep)
      .Method("GoToStep", &TutorialController::GoToStep)
      .Method("FinishTutorial", &TutorialController::FinishKey)
      .Method("FinishTutorialDay1", &TutorialController::FinishTutorialDay1)
      .Method("CollectTip", &TutorialController::CollectTip);
  // NextStep counts from the shared `CurrentStep`: pressed at step 4, it calls SetStep(5).
  RegisterStepTutorial<TutorialRes2>("TutorialRes2").Method("NextStep", &TutorialRes2::NextStep);
  RegisterStepTutorial<TutorialRes3>("TutorialRes3");
  // GoToStep is a member wrapper around the static SetStep. `cookRice` and `Manage` are not listed
  // because TakeLevelObjects fills them from the running level.
  RegisterStepTutorial<TutorialRes4>("TutorialRes4")
      .Field("textB2", &TutorialRes4::textB2)
      .Method("ClickPanSushi", &TutorialRes4::ClickPanSushi)
      .Method("GoToStep", &TutorialRes4::GoToStep);
  // `handB5` must carry a DragButton6 for the reset at step 7 to take place; without one that step
  // just shows its panel.
  RegisterStepTutorial<TutorialRes6>("TutorialRes6").Field("handB5", &TutorialRes6::handB5);
  // The two hands belong to steps 3 and 10, where StepEffect links each to the level's first
  // plate.
  RegisterStepTutorial<TutorialRes7>("TutorialRes7")
      .Field("handB3", &TutorialRes7::handB3)
      .Field("handB10", &TutorialRes7::handB10);
  RegisterStepTutorial<TutorialRestaurant1>("TutorialRestaurant1").Field("handB5", &TutorialRestaurant1::handB5);
  // `forwarding` is left out on purpose of this list: it starts false, so a hand ignores taps
  // until code switches it on.
  R::Register<TutorialHand>("TutorialHand")
      .Field("station", &TutorialHand::station)
      .Field("list", &TutorialHand::list)
      .Field("index", &TutorialHand::index)
      .Field("roundPan", &TutorialHand::roundPan)
      .Field("squarePan", &TutorialHand::squarePan);
  R::Register<TutorialBurn>("TutorialBurn");
  // Content can reach the ending that stores the key; EndWithoutKey is static and is called from
  // code.
  R::Register<TutorialNoel>("TutorialNoel").Method("Finish", &TutorialNoel::Finish);
  // The name "SetStep" leads to the member GoToStep, which calls the static SetStep and so updates
  // the step and the flag. "ActiveStep" just switches panels and touches neither, so a control
  // that moves the lesson on needs "SetStep".
  R::Register<TutorialMap>("TutorialMap")
      .Field("Tutorial", &TutorialMap::Tutorial)
      .Method("SetStep", &TutorialMap::GoToStep)
      .Method("ActiveStep", &TutorialMap::ActiveStep)
      .Method("FinishTutorial", &TutorialMap::FinishTutorial)
      .Method("FinishTutorialSubHeart", &TutorialMap::FinishTutorialSubHeart)
      .Method("FinishTutorialBoost", &TutorialMap::FinishTutorialBoost)
      .Method("ClickPlay", &TutorialMap::ClickPlay)
      .Method("ScreenUpgrade", &TutorialMap::ScreenUpgrade)
      .Method("TutorialBoost", &TutorialMap::TutorialBoost);
  R::Register<TutorialBonus>("TutorialBonus")
      .Field("Tutorial", &TutorialBonus::Tutorial)
      .Field("keyTutorialBonus", &TutorialBonus::keyTutorialBonus)
      .Method("SetStep", &TutorialBonus::SetStep)
      .Method("ActiveStep", &TutorialBonus::ActiveStep)
      .Method("FinishTutorialBonus", &TutorialBonus::FinishTutorialBonus);
  R::Register<TutorialIAP>("TutorialIAP").Method("FinishTutorialIAP", &TutorialIAP::FinishTutorialIAP);
  R::Register<TutorialOff>("TutorialOff").Field("step", &TutorialOff::step).Field("text", &TutorialOff::text);
  R::Register<CircleTutorial>("CircleTutorial").Field("hand", &CircleTutorial::hand);
  R::Register<HeartController>("HeartController").Field("heartAnimation", &HeartController::heartAnimation);
}

}  // namespace ze
