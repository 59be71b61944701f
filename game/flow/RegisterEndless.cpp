// Component types of the endless run and the won screen's double-coins badge, by the names
// content files use.
#include "engine/media/AudioSource.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/flow/CongratEndless.h"
#include "game/flow/DoubleCoinAnimation.h"
#include "game/flow/EndlessControl.h"
#include "game/flow/GameLostEndless.h"
#include "game/flow/LevelEndLess.h"
#include "game/flow/TutorialEndless.h"

namespace ze {

// Has to run before content that names these types is loaded, because a name can be resolved only
// once it is registered. A name belongs to its own type: `audio` appears under three types here
// and `Closed` under two, and each is bound to that class's own member.
void RegisterEndlessComponents() {
  using R = ComponentRegistry;
  // `_FBFunctions` keeps its leading underscore in the text as in the member; content has to match
  // it exactly.
  R::Register<LevelEndLess>("LevelEndLess")
      .Field("blue", &LevelEndLess::blue)
      .Field("infor1", &LevelEndLess::infor1)
      .Field("infor2", &LevelEndLess::infor2)
      .Field("infor3", &LevelEndLess::infor3)
      .Field("_FBFunctions", &LevelEndLess::_FBFunctions)
      .Field("audio", &LevelEndLess::audio)
      .Method("showInfo", &LevelEndLess::showInfo)
      .Method("Play", &LevelEndLess::Play)
      .Method("Closed", &LevelEndLess::Closed);
  // The field `levelEndLess` differs from the type name `LevelEndLess` only in its first letter,
  // and `congratEndless` from `CongratEndless` likewise.
  R::Register<EndlessControl>("EndlessControl")
      .Field("TimeReloadEndless", &EndlessControl::TimeReloadEndless)
      .Field("BtnEndlessLevel", &EndlessControl::BtnEndlessLevel)
      .Field("handEndless", &EndlessControl::handEndless)
      .Field("levelEndLess", &EndlessControl::levelEndLess)
      .Field("congratEndless", &EndlessControl::congratEndless)
      .Method("OpenEndless", &EndlessControl::OpenEndless);
  // ButtonBuy and BuyCoin, like BackMap and ButtonBackMap, are separate methods; swapping them
  // could still compile and wire a button to the wrong one.
  R::Register<GameLostEndless>("GameLostEndless")
      .Field("txtEarnedCoin", &GameLostEndless::txtEarnedCoin)
      .Field("txtEarnedGem", &GameLostEndless::txtEarnedGem)
      .Field("txtBuyCoin", &GameLostEndless::txtBuyCoin)
      .Field("iconFire", &GameLostEndless::iconFire)
      .Field("iconAngry", &GameLostEndless::iconAngry)
      .Field("iconBin", &GameLostEndless::iconBin)
      .Field("backMapEl", &GameLostEndless::backMapEl)
      .Field("audio", &GameLostEndless::audio)
      .Method("ButtonBuy", &GameLostEndless::ButtonBuy)
      .Method("BuyCoin", &GameLostEndless::BuyCoin)
      .Method("BackMap", &GameLostEndless::BackMap)
      .Method("ButtonBackMap", &GameLostEndless::ButtonBackMap);
  R::Register<CongratEndless>("CongratEndless").Method("Closed", &CongratEndless::Closed);
  // `Tutorial` is a field, while `ActiveTutorial` and `FinishTutorial` are methods.
  R::Register<TutorialEndless>("TutorialEndless")
      .Field("Tutorial", &TutorialEndless::Tutorial)
      .Method("ActiveTutorial", &TutorialEndless::ActiveTutorial)
      .Method("GoToStep", &TutorialEndless::GoToStep)
      .Method("FinishTutorial", &TutorialEndless::FinishTutorial);
  // With no method registered, content can fill in `audio` but cannot call this type by name.
  R::Register<DoubleCoinAnimation>("DoubleCoinAnimation").Field("audio", &DoubleCoinAnimation::audio);
}

}  // namespace ze
