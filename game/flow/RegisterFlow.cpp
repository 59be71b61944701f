// Component types of this folder, by the names content files use.
#include "engine/media/AudioSource.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/BuyHeart.h"
#include "game/flow/Congratualation.h"
#include "game/flow/DPMark.h"
#include "game/flow/DragSelectLevel.h"
#include "game/flow/GameLost.h"
#include "game/flow/GameWin.h"
#include "game/flow/HeartAnimationControl.h"
#include "game/flow/LevelScreen.h"
#include "game/flow/LoadingAnimation.h"
#include "game/flow/LostHeart.h"
#include "game/flow/MapController.h"
#include "game/flow/MapDrag.h"
#include "game/flow/Mapcontenner.h"
#include "game/flow/NewRestaurant.h"
#include "game/flow/TimeOffer.h"
#include "game/flow/MenuController.h"
#include "game/flow/PauseGameControll.h"
#include "game/flow/TimerHeart.h"
#include "game/flow/TopBarMap.h"

namespace ze {

// Each chain ties texts to C++ members: Register names the type, Field takes a data member and
// Method a member function. The compiler checks the pointers but not the texts. Renaming a member
// stops the build until its pointer is changed here, whereas a changed text still compiles and
// leaves content that uses the old name without a match. So the odd spellings below are part of
// the content format and can change only together with the content. A new member that content has
// to set or call needs its own entry.
void RegisterFlowComponents() {
  // The flag is spelt `isBonuLv`, without an s, in both the text and the member. It stands beside
  // `idLevel`, so content can give both values for a button.
  ComponentRegistry::Register<DragSelectLevel>("DragSelectLevel")
      .Field("idLevel", &DragSelectLevel::idLevel)
      .Field("star", &DragSelectLevel::star)
      .Field("imageButton", &DragSelectLevel::imageButton)
      .Field("textUnlock", &DragSelectLevel::textUnlock)
      .Field("textLock", &DragSelectLevel::textLock)
      .Field("isBonuLv", &DragSelectLevel::isBonuLv)
      .Method("ClickButton", &DragSelectLevel::ClickButton);
  // Two fields and no method: content can connect the objects, but no button or event can call
  // this type by name, so its work has to be started from C++.
  ComponentRegistry::Register<LoadingAnimation>("LoadingAnimation")
      .Field("loadingTxt", &LoadingAnimation::loadingTxt)
      .Field("emptyProgressBar", &LoadingAnimation::emptyProgressBar);
  // The first upgrade field is `_upgrade1` with an underscore, while `upgrade2` to `upgrade7` have
  // none; the matching methods run evenly from `UpgradeSceneRest1` to `UpgradeSceneRest7`. Another
  // restaurant in this pattern needs both a field and a method entry. `Whellspine` is a field of
  // its own beside `wheelButton`, and its spelling has to stay.
  ComponentRegistry::Register<MapController>("MapController")
      .Method("BackToMenu", &MapController::BackToMenu)
      .Field("audioMap", &MapController::audioMap)
      .Field("levelScreen", &MapController::levelScreen)
      .Field("Whellspine", &MapController::Whellspine)
      .Field("wheelButton", &MapController::wheelButton)
      .Field("_upgrade1", &MapController::_upgrade1)
      .Field("upgrade2", &MapController::upgrade2)
      .Field("upgrade3", &MapController::upgrade3)
      .Field("upgrade4", &MapController::upgrade4)
      .Field("upgrade5", &MapController::upgrade5)
      .Field("upgrade6", &MapController::upgrade6)
      .Field("upgrade7", &MapController::upgrade7)
      .Field("avatar", &MapController::avatar)
      .Field("barProcessBundle", &MapController::barProcessBundle)
      .Field("processDownloadAsset", &MapController::processDownloadAsset)
      .Method("UpgradeSceneRest1", &MapController::UpgradeSceneRest1)
      .Method("UpgradeSceneRest2", &MapController::UpgradeSceneRest2)
      .Method("UpgradeSceneRest3", &MapController::UpgradeSceneRest3)
      .Method("UpgradeSceneRest4", &MapController::UpgradeSceneRest4)
      .Method("UpgradeSceneRest5", &MapController::UpgradeSceneRest5)
      .Method("UpgradeSceneRest6", &MapController::UpgradeSceneRest6)
      .Method("UpgradeSceneRest7", &MapController::UpgradeSceneRest7)
      .Method("OpenWheel", &MapController::OpenWheel)
      .Method("callComingSoon", &MapController::callComingSoon)
      .Method("SendRate", &MapController::SendRate)
      .Method("CoinsIAPShow", &MapController::CoinsIAPShow)
      .Method("GemsIAPScreen", &MapController::GemsIAPScreen)
      .Method("showTryOutNewGame", &MapController::showTryOutNewGame)
      .Method("CheckAppRequests", &MapController::CheckAppRequests)
      .Method("ResetTimeAnimationHanh", &MapController::ResetTimeAnimationHanh)
      .Method("loadingDay", &MapController::loadingDay);
  // `minX`, `maxX` and `wheelStep` are exposed as fields, so content can set these values without
  // a code change. There is no method here to connect to a button.
  ComponentRegistry::Register<MapDrag>("MapDrag")
      .Field("content", &MapDrag::content)
      .Field("minX", &MapDrag::minX)
      .Field("maxX", &MapDrag::maxX)
      .Field("wheelStep", &MapDrag::wheelStep);
  // `grid` and `GridMap`, `icon` and `showIcon`, and `blue` and `bgBlue` are pairs of separate
  // members. Where two members share a type, exchanging their pointers would still compile and
  // would hand each the other's object. `openY` and `closedY` need the same care.
  ComponentRegistry::Register<Mapcontenner>("Mapcontenner")
      .Field("showIcon", &Mapcontenner::showIcon)
      .Field("icon", &Mapcontenner::icon)
      .Field("grid", &Mapcontenner::grid)
      .Field("blue", &Mapcontenner::blue)
      .Field("GridMap", &Mapcontenner::GridMap)
      .Field("mapDrag", &Mapcontenner::mapDrag)
      .Field("restaurant", &Mapcontenner::restaurant)
      .Field("btnNewRes", &Mapcontenner::btnNewRes)
      .Field("bgBlue", &Mapcontenner::bgBlue)
      .Field("openY", &Mapcontenner::openY)
      .Field("closedY", &Mapcontenner::closedY)
      .Method("click_btnShowIcon", &Mapcontenner::click_btnShowIcon)
      .Method("clickIcon", &Mapcontenner::clickIcon)
      .Method("ClickButtonNewRes", &Mapcontenner::ClickButtonNewRes)
      .Method("btnWhatNewClick", &Mapcontenner::btnWhatNewClick);
  // Only the tap is registered. The key is a static member that Start builds again, so content has
  // nothing to supply; ClickButton stores it and hides the badge.
  ComponentRegistry::Register<NewRestaurant>("NewRestaurant").Method("ClickButton", &NewRestaurant::ClickButton);
  // The three references come from content, and TimeOffer tests each before use, so an unset one
  // is skipped. `offerRunning` is public but left out because updateStateOffer sets it from the
  // stored offer keys. The label is `timeoOffer`, easily confused with the type name.
  ComponentRegistry::Register<TimeOffer>("TimeOffer")
      .Field("iconGift", &TimeOffer::iconGift)
      .Field("iconBtnNormal", &TimeOffer::iconBtnNormal)
      .Field("timeoOffer", &TimeOffer::timeoOffer)
      .Method("ClickButtonSP", &TimeOffer::ClickButtonSP);
  // A single reference for content to fill, with nothing to call by name.
  ComponentRegistry::Register<DPMark>("DPMark").Field("target", &DPMark::target);
  // Several names here are near twins bound to different members: `ShowCoinPopup` and
  // `coinsPopupShow`, `ShowGemPopup` and `gemPopupShow`, `TimeWatchAds` and `TimeWatchAdsOnMap`.
  // Lower-case `buyHeart` is a field, `ShowBuyHeart` and `ClickBuyHeart` are methods, and
  // `BuyHeart` is a component type registered further down. Check which one the content means
  // before changing an entry.
  ComponentRegistry::Register<TopBarMap>("TopBarMap")
      .Field("txtCoins", &TopBarMap::txtCoins)
      .Field("txtGems", &TopBarMap::txtGems)
      .Field("imgCoin", &TopBarMap::imgCoin)
      .Field("imgGem", &TopBarMap::imgGem)
      .Field("Heart", &TopBarMap::Heart)
      .Field("buyHeart", &TopBarMap::buyHeart)
      .Field("addHeart", &TopBarMap::addHeart)
      .Field("txtTimeHeart", &TopBarMap::txtTimeHeart)
      .Field("TimeWatchAds", &TopBarMap::TimeWatchAds)
      .Field("DelayTimePopup", &TopBarMap::DelayTimePopup)
      .Field("TimeWatchAdsOnMap", &TopBarMap::TimeWatchAdsOnMap)
      .Field("btnWatchAds", &TopBarMap::btnWatchAds)
      .Field("DisWatchAds", &TopBarMap::DisWatchAds)
      .Method("ShowCoinPopup", &TopBarMap::ShowCoinPopup)
      .Method("ShowGemPopup", &TopBarMap::ShowGemPopup)
      .Method("ShowBoostShop", &TopBarMap::ShowBoostShop)
      .Method("coinsPopupShow", &TopBarMap::coinsPopupShow)
      .Method("gemPopupShow", &TopBarMap::gemPopupShow)
      .Method("ShowBuyHeart", &TopBarMap::ShowBuyHeart)
      .Method("ClickBuyHeart", &TopBarMap::ClickBuyHeart)
      .Method("IapPackShow", &TopBarMap::IapPackShow)
      .Method("NoAdsShow", &TopBarMap::NoAdsShow)
      .Method("ShowWatchAd", &TopBarMap::ShowWatchAd)
      .Method("ShowFreeCoinGem", &TopBarMap::ShowFreeCoinGem)
      .Method("saveTimeAds", &TopBarMap::saveTimeAds);
  // Content sets only `Snow`. Taking a heart needs no entry: the pause menu calls
  // TimerHeart::Sub_1Heart directly from C++ before it returns to the map.
  ComponentRegistry::Register<TimerHeart>("TimerHeart").Field("Snow", &TimerHeart::Snow);
  // Only the animation reference is set by content. The isHeartAnimation flag is left out because
  // code sets it, as the pause menu does just before it loads the map.
  ComponentRegistry::Register<HeartAnimationControl>("HeartAnimationControl")
      .Field("heartAnimation", &HeartAnimationControl::heartAnimation);
  // `loadingDay` is registered for five types in this function, and `PostScore` for three; each
  // entry points at its own class, so a copied line needs its class name changed as well.
  // `missonText` and `missonInfoText` are written without the second i, and content has to do the
  // same.
  ComponentRegistry::Register<LevelScreen>("LevelScreen")
      .Field("txtLevel", &LevelScreen::txtLevel)
      .Field("blue", &LevelScreen::blue)
      .Field("buttonUpgrade", &LevelScreen::buttonUpgrade)
      .Field("audio", &LevelScreen::audio)
      .Field("iconCoin", &LevelScreen::iconCoin)
      .Field("iconType", &LevelScreen::iconType)
      .Field("missonText", &LevelScreen::missonText)
      .Field("missonInfoText", &LevelScreen::missonInfoText)
      .Field("infoLvText", &LevelScreen::infoLvText)
      .Method("Play", &LevelScreen::Play)
      .Method("UpgradeScene", &LevelScreen::UpgradeScene)
      .Method("Closed", &LevelScreen::Closed)
      .Method("afterLoading", &LevelScreen::afterLoading)
      .Method("LoadLeaderbroad", &LevelScreen::LoadLeaderbroad)
      .Method("LoginFBFunctions", &LevelScreen::LoginFBFunctions)
      .Method("PostScore", &LevelScreen::PostScore)
      .Method("GetPublishPermission", &LevelScreen::GetPublishPermission)
      .Method("loadingDay", &LevelScreen::loadingDay);
  // `txtNumCoin`, `txtNumDoubleCoin` and `txtCoins` are three separate fields, so a mix-up would
  // show a number in the wrong place. `luckyBoxMinLevel` is a value that content can set without a
  // code change. `particalStar` and `anable` are the spellings content has to use.
  ComponentRegistry::Register<GameWin>("GameWin")
      .Field("txtNumCoin", &GameWin::txtNumCoin)
      .Field("txtNumDoubleCoin", &GameWin::txtNumDoubleCoin)
      .Field("txtNumCombo", &GameWin::txtNumCombo)
      .Field("txtNumTip", &GameWin::txtNumTip)
      .Field("txtCoins", &GameWin::txtCoins)
      .Field("Level", &GameWin::Level)
      .Field("imgStar", &GameWin::imgStar)
      .Field("bonText", &GameWin::bonText)
      .Field("Great", &GameWin::Great)
      .Field("Good", &GameWin::Good)
      .Field("particalStar", &GameWin::particalStar)
      .Field("character", &GameWin::character)
      .Field("littleStar", &GameWin::littleStar)
      .Field("groupCoin", &GameWin::groupCoin)
      .Field("anable", &GameWin::anable)
      .Field("image_Done", &GameWin::image_Done)
      .Field("clipStar", &GameWin::clipStar)
      .Field("btnGreat", &GameWin::btnGreat)
      .Field("LuckyBox", &GameWin::LuckyBox)
      .Field("btnReward2x", &GameWin::btnReward2x)
      .Field("txtRewardGemBonus", &GameWin::txtRewardGemBonus)
      .Field("txtRewardCoinBonus", &GameWin::txtRewardCoinBonus)
      .Field("audio", &GameWin::audio)
      .Field("luckyBoxMinLevel", &GameWin::luckyBoxMinLevel)
      .Method("Continue", &GameWin::Continue)
      .Method("BackKey", &GameWin::BackKey)
      .Method("FixPositionButton", &GameWin::FixPositionButton)
      .Method("PostScore", &GameWin::PostScore);
  // The error fields are easy to confuse: `typeError`, `iconTypeError`, `isError`, `notErro` and
  // `error` are five separate members, and `notErro` has no final r. `UPgradeLost`, with a capital
  // P, is a field, while `UpgradeScene` is a method.
  ComponentRegistry::Register<GameLost>("GameLost")
      .Field("txtConis", &GameLost::txtConis)
      .Field("txtBarCoins", &GameLost::txtBarCoins)
      .Field("LoadBar", &GameLost::LoadBar)
      .Field("heart", &GameLost::heart)
      .Field("audio", &GameLost::audio)
      .Field("iconTypeLv", &GameLost::iconTypeLv)
      .Field("iconTypeError", &GameLost::iconTypeError)
      .Field("typeError", &GameLost::typeError)
      .Field("isError", &GameLost::isError)
      .Field("notErro", &GameLost::notErro)
      .Field("error", &GameLost::error)
      .Field("btnAgain", &GameLost::btnAgain)
      .Field("btnSkip", &GameLost::btnSkip)
      .Field("skip5Gem", &GameLost::skip5Gem)
      .Field("UPgradeLost", &GameLost::UPgradeLost)
      .Method("Replay", &GameLost::Replay)
      .Method("ButtonSkip", &GameLost::ButtonSkip)
      .Method("UpgradeScene", &GameLost::UpgradeScene)
      .Method("BackMap", &GameLost::BackMap)
      .Method("PostScore", &GameLost::PostScore)
      .Method("GetPublishPermission", &GameLost::GetPublishPermission)
      .Method("loadingDay", &GameLost::loadingDay);
  // There are no fields because the class's two data members are static and are set in OnEnable.
  // HidePause is private and left out: ContinusGame runs it when its shrink ends. `loadingDay`
  // takes two integers, the wait and then the scene, so a call by name has to supply both;
  // BackWorldMap passes 0 and the map scene.
  ComponentRegistry::Register<PauseGameControll>("PauseGameControll")
      .Method("ContinusGame", &PauseGameControll::ContinusGame)
      .Method("ResetGame", &PauseGameControll::ResetGame)
      .Method("ClickBackMap", &PauseGameControll::ClickBackMap)
      .Method("BackWorldMap", &PauseGameControll::BackWorldMap)
      .Method("loadingDay", &PauseGameControll::loadingDay);
  // `BuyHeart` here is a method of LostHeart, not the component type of the same name registered
  // at the end of this function. The two do not clash because the method name is looked up under
  // its own type.
  ComponentRegistry::Register<LostHeart>("LostHeart")
      .Method("BackMap", &LostHeart::BackMap)
      .Method("BuyHeart", &LostHeart::BuyHeart)
      .Method("ClosedPopUp", &LostHeart::ClosedPopUp)
      .Method("ClosedPopUpBuyHeart", &LostHeart::ClosedPopUpBuyHeart)
      .Method("gemPopupShow", &LostHeart::gemPopupShow)
      .Method("loadingDay", &LostHeart::loadingDay);
  // The first field is `CongratRes1` without a t, while `CongratRest2` to `CongratRest6` have one.
  // Making the series regular in the text would break content that sets the first.
  ComponentRegistry::Register<Congratualation>("Congratualation")
      .Field("CongratRes1", &Congratualation::CongratRes1)
      .Field("CongratRest2", &Congratualation::CongratRest2)
      .Field("CongratRest3", &Congratualation::CongratRest3)
      .Field("CongratRest4", &Congratualation::CongratRest4)
      .Field("CongratRest5", &Congratualation::CongratRest5)
      .Field("CongratRest6", &Congratualation::CongratRest6)
      .Field("audio", &Congratualation::audio)
      .Method("btn_great", &Congratualation::btn_great);
  // `quitPopup` goes with ShowQuit, HideQuit and QuitGame, which ask, dismiss and exit.
  // `debugControls` is a list, so one entry takes several objects, unlike the single references
  // around it. `unlockToggle` is left out and starts as true in the class; the static counters are
  // not entries either, because the menu sets them in code.
  ComponentRegistry::Register<MenuController>("MenuController")
      .Field("nameBtnUnlockAll", &MenuController::nameBtnUnlockAll)
      .Field("audioS", &MenuController::audioS)
      .Field("version", &MenuController::version)
      .Field("log", &MenuController::log)
      .Field("debugControls", &MenuController::debugControls)
      .Field("quitPopup", &MenuController::quitPopup)
      .Method("ClickUnlock", &MenuController::ClickUnlock)
      .Method("ShowRate", &MenuController::ShowRate)
      .Method("ShowQuit", &MenuController::ShowQuit)
      .Method("HideQuit", &MenuController::HideQuit)
      .Method("QuitGame", &MenuController::QuitGame)
      .Method("openNewVersionFromAppStore", &MenuController::openNewVersionFromAppStore)
      .Method("SPPopupShow", &MenuController::SPPopupShow)
      .Method("cancelButton", &MenuController::cancelButton)
      .Method("Init", &MenuController::Init)
      .Method("Load", &MenuController::Load)
      .Method("Save", &MenuController::Save)
      .Method("ShowUI", &MenuController::ShowUI);
  // `duration` starts at 1 in the class, so content that leaves it out keeps that value. No method
  // is needed, because Start launches the animation by itself.
  ComponentRegistry::Register<TryButtonAnimation>("TryButtonAnimation")
      .Field("Background", &TryButtonAnimation::Background)
      .Field("duration", &TryButtonAnimation::duration);
  // The hearts popup of the economy folder, placed by the map scene.
  ComponentRegistry::Register<BuyHeart>("BuyHeart")
      .Field("content", &BuyHeart::content)
      .Field("watchVideoForHeart", &BuyHeart::watchVideoForHeart)
      .Field("TimeWatchAdsForHeart", &BuyHeart::TimeWatchAdsForHeart)
      .Field("timePopup", &BuyHeart::timePopup)
      .Field("loadAdBlue", &BuyHeart::loadAdBlue)
      .Field("RewardHeartPopUp", &BuyHeart::RewardHeartPopUp)
      .Field("_levelScreenOpen", &BuyHeart::_levelScreenOpen)
      .Field("gemPopup", &BuyHeart::gemPopup)
      .Method("Buy1Heart", &BuyHeart::Buy1Heart)
      .Method("watchAndPlay", &BuyHeart::watchAndPlay)
      .Method("ClosedPopup", &BuyHeart::ClosedPopup);
}

}  // namespace ze
