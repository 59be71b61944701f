// Component types of this folder, by the names content files use.
#include "engine/res/ComponentRegistry.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/AchievementControl.h"
#include "game/economy/AdGameWin.h"
#include "game/economy/FreeCoinGem.h"
#include "game/economy/PopupHeartFree.h"
#include "game/economy/RewardGemAchi.h"
#include "game/economy/RewardHeart.h"
#include "game/economy/RewardPopUp.h"
#include "game/economy/UIRewardHeart.h"
#include "game/economy/WatchAd.h"
#include "game/economy/reward1Gem.h"
#include "game/economy/watchVideoForEarn.h"
#include "game/economy/LuckyBox.h"
#include "game/economy/AchievementData.h"
#include "game/economy/AchievementItem.h"
#include "game/economy/BoostDoubleCoin.h"
#include "game/economy/BoostShopControler.h"
#include "game/economy/BuyBoostShop.h"
#include "game/economy/InfoBoost.h"
#include "game/economy/ItemBoostShop.h"
#include "game/economy/BoostFastCook.h"
#include "game/economy/BoostFastFood.h"
#include "game/economy/BoostTimeCharacter.h"
#include "game/economy/ButtonRate.h"
#include "game/economy/BuyBoost.h"
#include "game/economy/BuyBoostIap.h"
#include "game/economy/BuyEndless.h"
#include "game/economy/DailyData.h"
#include "game/economy/DailyItem.h"
#include "game/economy/DailyTaskControl.h"
#include "game/economy/MisionManage.h"
#include "game/economy/missionBtnController.h"
#include "game/economy/NeedBuyCus.h"
#include "game/economy/NotFireBoost.h"
#include "game/economy/RatingManager.h"
#include "game/economy/RatingPopup.h"
#include "game/economy/RewardPromote.h"
#include "game/economy/RewardRateControl.h"
#include "engine/ui/Button.h"
#include "game/economy/RewardRating.h"
#include "game/economy/SpinResult.h"
#include "game/economy/SpinWheel.h"
#include "game/economy/WheelScene.h"

namespace ze {

// Defined in RegisterStore.cpp and declared here by hand, with no shared header, so a changed
// parameter list there would show up only as a link error.
void RegisterStoreComponents();

namespace {
// The three level-start booster slots share their fields and buttons.
template <class Slot>
void RegisterBoostSlot(const char* name) {
  // Every member pointer is taken from BoostSlot, so one list serves all the slot types and Slot
  // only decides which class the name stands for. A new BoostSlot field needs a single line here
  // to reach all three. A member that only one slot declares does not fit, because the template
  // body has to compile for each type it is used with.
  ComponentRegistry::Register<Slot>(name)
      .Field("Check", &BoostSlot::Check)
      .Field("blueBG", &BoostSlot::blueBG)
      .Field("bg", &BoostSlot::bg)
      .Field("bgNormal", &BoostSlot::bgNormal)
      .Field("bgTouch", &BoostSlot::bgTouch)
      .Field("objIcon", &BoostSlot::objIcon)
      .Field("iconBoostNormal", &BoostSlot::iconBoostNormal)
      .Field("itemBoost", &BoostSlot::itemBoost)
      .Field("btnBuyBoost", &BoostSlot::btnBuyBoost)
      .Field("UsedBoost", &BoostSlot::UsedBoost)
      .Field("numberText", &BoostSlot::numberText)
      .Field("imageLock", &BoostSlot::imageLock)
      .Field("iconUsed", &BoostSlot::iconUsed)
      .Field("popupBuy", &BoostSlot::popupBuy)
      .Method("ClickUsed", &BoostSlot::ClickUsed)
      .Method("ClickBuy", &BoostSlot::ClickBuy)
      .Method("CallBoostShop", &BoostSlot::CallBoostShop);
}

// Achievements, daily tasks and missions. In each chain the string is the key and the member
// pointer is the C++ side, so a member can be renamed while its key stays the same, but a changed
// key leaves content that uses the old one without a match. Spellings such as "achievemenNormal",
// "watting" and "misson" are therefore part of the content format.
void RegisterGoals() {
  using R = ComponentRegistry;
  R::Register<AchievementData>("AchievementData")
      .Field("achievementPopup", &AchievementData::achievementPopup)
      .Field("achievementActive", &AchievementData::achievementActive)
      .Method("ClickButton", &AchievementData::ClickButton);
  R::Register<AchievementControl>("AchievementControl")
      .Field("gridView", &AchievementControl::gridView)
      .Field("iconNote", &AchievementControl::iconNote)
      .Field("visibleRows", &AchievementControl::visibleRows)
      .Method("ClosedPopup", &AchievementControl::ClosedPopup)
      .Method("ScrollUp", &AchievementControl::ScrollUp)
      .Method("ScrollDown", &AchievementControl::ScrollDown);
  // Six keys, among them process, txtProcess, btnClaim and txtClaim, recur in DailyItem, but the
  // two item types have separate lists. A field added to one is not picked up by the other.
  R::Register<AchievementItem>("AchievementItem")
      .Field("txtName", &AchievementItem::txtName)
      .Field("txtContent", &AchievementItem::txtContent)
      .Field("txtReward", &AchievementItem::txtReward)
      .Field("process", &AchievementItem::process)
      .Field("txtProcess", &AchievementItem::txtProcess)
      .Field("star", &AchievementItem::star)
      .Field("btnClaim", &AchievementItem::btnClaim)
      .Field("txtClaim", &AchievementItem::txtClaim)
      .Field("gemIcon", &AchievementItem::gemIcon)
      .Method("ClickBtnClaim", &AchievementItem::ClickBtnClaim);
  R::Register<DailyData>("DailyData")
      .Field("achievementActive", &DailyData::achievementActive)
      .Field("achievemenNormal", &DailyData::achievemenNormal);
  R::Register<DailyTaskControl>("DailyTaskControl")
      .Field("gridView", &DailyTaskControl::gridView)
      .Field("achivement", &DailyTaskControl::achivement)
      .Field("dailyTask", &DailyTaskControl::dailyTask)
      .Field("btnActive", &DailyTaskControl::btnActive)
      .Field("iconNote", &DailyTaskControl::iconNote)
      .Method("ClickTabDaily", &DailyTaskControl::ClickTabDaily)
      .Method("ClickTabAchievement", &DailyTaskControl::ClickTabAchievement);
  R::Register<DailyItem>("DailyItem")
      .Field("txtName", &DailyItem::txtName)
      .Field("txtReward", &DailyItem::txtReward)
      .Field("iconReward", &DailyItem::iconReward)
      .Field("process", &DailyItem::process)
      .Field("txtProcess", &DailyItem::txtProcess)
      .Field("btnClaim", &DailyItem::btnClaim)
      .Field("txtClaim", &DailyItem::txtClaim)
      .Field("bgProgress", &DailyItem::bgProgress)
      .Field("background", &DailyItem::background)
      .Field("watting", &DailyItem::watting)
      .Field("imgTypeReward", &DailyItem::imgTypeReward)
      .Method("ClickBtnClaim", &DailyItem::ClickBtnClaim);
  R::Register<missionBtnController>("missionBtnController")
      .Field("misson", &missionBtnController::misson)
      .Method("missonClick", &missionBtnController::missonClick)
      .Method("ClosePopup", &missionBtnController::ClosePopup);
  R::Register<MisionManage>("MisionManage")
      .Field("_misson", &MisionManage::_misson)
      .Field("_Grid", &MisionManage::_Grid);
}

// The types that take part in asking for a rating. Method names repeat across them: SendRate is on
// RatingManager and ButtonRate, closeRate on RatingManager and RatingPopup, ButtonOk on both
// reward types. Names are registered per type, so the component a button points at decides which
// code runs, and moving a handler to another type also means changing the content.
void RegisterRating() {
  using R = ComponentRegistry;
  // OnEnable is not listed because it overrides a Component virtual and needs no name.
  // showRateStand is static, shared by all prompts, and is not a field that content can fill.
  R::Register<RatingManager>("RatingManager")
      .Field("TextRate", &RatingManager::TextRate)
      .Method("SendRate", &RatingManager::SendRate)
      .Method("closeRate", &RatingManager::closeRate);
  R::Register<ButtonRate>("ButtonRate").Method("SendRate", &ButtonRate::SendRate);
  R::Register<RatingPopup>("RatingPopup").Method("closeRate", &RatingPopup::closeRate);
  R::Register<RewardRating>("RewardRating").Method("ButtonOk", &RewardRating::ButtonOk);
  R::Register<RewardRateControl>("RewardRateControl").Method("ButtonOk", &RewardRateControl::ButtonOk);
}

}  // namespace

// The three component types of the wheel. Unlike RegisterGoals and RegisterRating, this function
// sits outside the unnamed namespace, so it has external linkage and its name must stay unique
// within ze. The same holds for RegisterWinRewards and RegisterVideoGifts.
void RegisterWheel() {
  using R = ComponentRegistry;
  // spinButton, closeButton, spineMore and wheelTexture are also fields of SpinWheel. Each
  // component has its own members, so content has to fill both sets, and replacing one of these
  // objects means updating it in both places. The field spineMore and the method SpinMore are two
  // different entries.
  R::Register<WheelScene>("WheelScene")
      .Field("panel", &WheelScene::panel)
      .Field("wheelObjects", &WheelScene::wheelObjects)
      .Field("wheelButton", &WheelScene::wheelButton)
      .Field("comeBackText", &WheelScene::comeBackText)
      .Field("loadingAds", &WheelScene::loadingAds)
      .Field("congratsPopUp", &WheelScene::congratsPopUp)
      .Field("spinButton", &WheelScene::spinButton)
      .Field("closeButton", &WheelScene::closeButton)
      .Field("spineMore", &WheelScene::spineMore)
      .Field("wheelTexture", &WheelScene::wheelTexture)
      .Field("txtSpinSlot", &WheelScene::txtSpinSlot)
      .Field("txtSpinReward", &WheelScene::txtSpinReward)
      .Field("txtJackpot", &WheelScene::txtJackpot)
      .Method("CloseWheel", &WheelScene::CloseWheel)
      .Method("Claim", &WheelScene::Claim)
      .Method("SpinMore", &WheelScene::SpinMore);
  // Spin is the only handler content can bind on this type; CloseWheel and Claim belong to
  // WheelScene.
  R::Register<SpinWheel>("SpinWheel")
      .Field("spinTime", &SpinWheel::spinTime)
      .Field("lightsNormal", &SpinWheel::lightsNormal)
      .Field("lightsSpin", &SpinWheel::lightsSpin)
      .Field("lightsReward", &SpinWheel::lightsReward)
      .Field("colliders", &SpinWheel::colliders)
      .Field("comeBack", &SpinWheel::comeBack)
      .Field("wheelMusic", &SpinWheel::wheelMusic)
      .Field("spinButton", &SpinWheel::spinButton)
      .Field("spineMore", &SpinWheel::spineMore)
      .Field("closeButton", &SpinWheel::closeButton)
      .Field("wheelTexture", &SpinWheel::wheelTexture)
      .Field("result", &SpinWheel::result)
      .Method("Spin", &SpinWheel::Spin);
  // spinWheel here and result in SpinWheel are separate fields, so filling one does not set the
  // other.
  R::Register<SpinResult>("SpinResult")
      .Field("spinWheel", &SpinResult::spinWheel)
      .Field("popup", &SpinResult::popup)
      .Field("congrats", &SpinResult::congrats)
      .Field("closeButton", &SpinResult::closeButton)
      .Field("spinButton", &SpinResult::spinButton)
      .Field("rewardsArray", &SpinResult::rewardsArray)
      .Method("HidePopup", &SpinResult::HidePopup);
}

void RegisterWinRewards() {
  using R = ComponentRegistry;
  // The boxes are numbered fields, not an array: box1 to box3 and open1 to open3 come in threes,
  // flare1 and flare2 as a pair, and numberClaim2 stands beside an unnumbered numberClaim. A
  // fourth box would need new members in LuckyBox as well as new lines here.
  R::Register<LuckyBox>("LuckyBox")
      .Field("iconLuckyBox", &LuckyBox::iconLuckyBox)
      .Field("iconReward", &LuckyBox::iconReward)
      .Field("numberClaim", &LuckyBox::numberClaim)
      .Field("numberClaim2", &LuckyBox::numberClaim2)
      .Field("imgCoin", &LuckyBox::imgCoin)
      .Field("imgGem", &LuckyBox::imgGem)
      .Field("imgCoinGem", &LuckyBox::imgCoinGem)
      .Field("boostX2", &LuckyBox::boostX2)
      .Field("boostTime", &LuckyBox::boostTime)
      .Field("boostNoFire", &LuckyBox::boostNoFire)
      .Field("box1", &LuckyBox::box1)
      .Field("box2", &LuckyBox::box2)
      .Field("box3", &LuckyBox::box3)
      .Field("open1", &LuckyBox::open1)
      .Field("open2", &LuckyBox::open2)
      .Field("open3", &LuckyBox::open3)
      .Field("flare1", &LuckyBox::flare1)
      .Field("flare2", &LuckyBox::flare2)
      .Field("Tutorial", &LuckyBox::Tutorial)
      .Field("btnClaim", &LuckyBox::btnClaim)
      .Field("boxTrigger", &LuckyBox::boxTrigger)
      .Field("popupTrigger", &LuckyBox::popupTrigger)
      .Field("audio", &LuckyBox::audio)
      .Field("soundActive", &LuckyBox::soundActive)
      .Field("soundOpen", &LuckyBox::soundOpen)
      .Method("ShowReward", &LuckyBox::ShowReward)
      .Method("ClosePopup", &LuckyBox::ClosePopup);
  // timeDelay is registered as a field, so its value can be changed in content without touching
  // the code.
  R::Register<AdGameWin>("AdGameWin")
      .Field("btnCurrent", &AdGameWin::btnCurrent)
      .Field("btnReward", &AdGameWin::btnReward)
      .Field("timeDelay", &AdGameWin::timeDelay)
      .Field("txtTimerAd", &AdGameWin::txtTimerAd)
      .Field("txtCoinReward", &AdGameWin::txtCoinReward)
      .Field("txtLevelCoins", &AdGameWin::txtLevelCoins)
      .Field("popupReward", &AdGameWin::popupReward)
      .Field("spriteActive", &AdGameWin::spriteActive)
      .Field("spriteDisActive", &AdGameWin::spriteDisActive)
      .Method("ClickWatchAds", &AdGameWin::ClickWatchAds);
}

// Covers more than its name says: besides the video types it registers the reward popup, the heart
// popups and the label of an achievement's gem reward. Look here when a key of one of those does
// not bind.
void RegisterVideoGifts() {
  using R = ComponentRegistry;
  R::Register<WatchAd>("WatchAd")
      .Field("ReWardPopUp", &WatchAd::ReWardPopUp)
      .Field("loadAdBlue", &WatchAd::loadAdBlue)
      .Method("WatchVideo", &WatchAd::WatchVideo)
      .Method("clickDisAds", &WatchAd::clickDisAds)
      .Method("Closed", &WatchAd::Closed);
  R::Register<watchVideoForEarn>("watchVideoForEarn")
      .Field("iconGem", &watchVideoForEarn::iconGem)
      .Field("iconHeart", &watchVideoForEarn::iconHeart)
      .Field("textNumber", &watchVideoForEarn::textNumber)
      .Method("ClosedPopup", &watchVideoForEarn::ClosedPopup);
  // Five closing handlers stand side by side: ClosedPopup, ClosedPopup1Gem, ClosedPopup100Coins,
  // ClosedPopupNotDelay and ClosedPopupInfo. All are valid names, so binding a button to the wrong
  // one is not caught as an unknown name. CloseToCollect looks like a sixth but is a field.
  R::Register<reward1Gem>("reward1Gem")
      .Field("btnCollect", &reward1Gem::btnCollect)
      .Field("CloseToCollect", &reward1Gem::CloseToCollect)
      .Field("textContinues", &reward1Gem::textContinues)
      .Field("textNumber", &reward1Gem::textNumber)
      .Field("iconReward", &reward1Gem::iconReward)
      .Field("loadAdBlue", &reward1Gem::loadAdBlue)
      .Field("isRewardGem", &reward1Gem::isRewardGem)
      .Method("ContinuesClick", &reward1Gem::ContinuesClick)
      .Method("Click100CoinsFree", &reward1Gem::Click100CoinsFree)
      .Method("ClosedPopup", &reward1Gem::ClosedPopup)
      .Method("ClosedPopup1Gem", &reward1Gem::ClosedPopup1Gem)
      .Method("ClosedPopup100Coins", &reward1Gem::ClosedPopup100Coins)
      .Method("ClosedPopupNotDelay", &reward1Gem::ClosedPopupNotDelay)
      .Method("ClosedPopupInfo", &reward1Gem::ClosedPopupInfo);
  // reward1Gem in this list is a field of FreeCoinGem, not the component type of the same name
  // registered above; the qualified pointer picks the member. watchVideoButton is a method while
  // watchVideoCoinButton and watchVideoGemButon are fields, so these similar keys cannot stand in
  // for one another.
  R::Register<FreeCoinGem>("FreeCoinGem")
      .Field("BgGem", &FreeCoinGem::BgGem)
      .Field("BgCoin", &FreeCoinGem::BgCoin)
      .Field("panelGemFree", &FreeCoinGem::panelGemFree)
      .Field("panelCoinFree", &FreeCoinGem::panelCoinFree)
      .Field("watchVideoCoinButton", &FreeCoinGem::watchVideoCoinButton)
      .Field("watchVideoGemButon", &FreeCoinGem::watchVideoGemButon)
      .Field("TimeWatchAds", &FreeCoinGem::TimeWatchAds)
      .Field("reward100Coins", &FreeCoinGem::reward100Coins)
      .Field("reward1Gem", &FreeCoinGem::reward1Gem)
      .Field("loadAdBlue", &FreeCoinGem::loadAdBlue)
      .Method("ChooseFreeCoin", &FreeCoinGem::ChooseFreeCoin)
      .Method("ChooseFreeGem", &FreeCoinGem::ChooseFreeGem)
      .Method("watchVideoButton", &FreeCoinGem::watchVideoButton)
      .Method("watchVideoButton1Gem", &FreeCoinGem::watchVideoButton1Gem)
      .Method("ClosedPopup", &FreeCoinGem::ClosedPopup);
  // isCoin and numberReward are static and set in code by whoever opens the popup, so they are not
  // in this list; content supplies only the button, the icons and the text.
  R::Register<RewardPopUp>("RewardPopUp")
      .Field("Collect", &RewardPopUp::Collect)
      .Field("iconCoin", &RewardPopUp::iconCoin)
      .Field("iconGem", &RewardPopUp::iconGem)
      .Field("textNumber", &RewardPopUp::textNumber)
      .Method("ClosedPopup", &RewardPopUp::ClosedPopup);
  // The method key is ClosedPopUp with a capital U, while RewardPopUp registers ClosedPopup. If
  // iconReward is left unset the heart is still added and only the floating copy is skipped.
  R::Register<RewardHeart>("RewardHeart")
      .Field("iconReward", &RewardHeart::iconReward)
      .Method("ClosedPopUp", &RewardHeart::ClosedPopUp);
  // kHearts is a compile-time constant and not a field, so content cannot change the number of
  // hearts.
  R::Register<PopupHeartFree>("PopupHeartFree").Method("closePopup", &PopupHeartFree::closePopup);
  R::Register<UIRewardHeart>("UIRewardHeart")
      .Field("btnOK", &UIRewardHeart::btnOK)
      .Field("rewardLine", &UIRewardHeart::rewardLine)
      .Field("parentEffect", &UIRewardHeart::parentEffect)
      .Method("Close", &UIRewardHeart::Close);
  // numReward is a plain int and txtReward a Ref to a Text, yet both go through Field, which gets
  // the value type from the member pointer. Start writes the number into the label, so numReward 5
  // shows as "x5".
  R::Register<RewardGemAchi>("RewardGemAchi")
      .Field("numReward", &RewardGemAchi::numReward)
      .Field("txtReward", &RewardGemAchi::txtReward);
}

// The single entry that runs all the groups of this folder, including the store's. A new component
// type needs its header included and a Register call that is reached from here, and the call has
// to happen before content that uses these names is loaded.
void RegisterEconomyComponents() {
  RegisterVideoGifts();
  RegisterStoreComponents();
  RegisterWheel();
  RegisterWinRewards();
  ComponentRegistry::Register<RewardPromote>("RewardPromote")
      .Field("numberCoins", &RewardPromote::numberCoins)
      .Field("numberGems", &RewardPromote::numberGems)
      .Field("keySave", &RewardPromote::keySave)
      .Field("txtCoinGem", &RewardPromote::txtCoinGem)
      .Method("AddCoinGems", &RewardPromote::AddCoinGems);
  ComponentRegistry::Register<NeedBuyCus>("NeedBuyCus")
      .Field("isBuyCus", &NeedBuyCus::isBuyCus)
      .Field("txtCoins", &NeedBuyCus::txtCoins)
      .Field("txtSpoon", &NeedBuyCus::txtSpoon)
      .Field("txtPriceGem", &NeedBuyCus::txtPriceGem)
      .Field("icon", &NeedBuyCus::icon)
      .Field("star", &NeedBuyCus::star)
      .Field("audio", &NeedBuyCus::audio)
      .Method("BuyNeedMoreCus", &NeedBuyCus::BuyNeedMoreCus)
      .Method("BuyNeedMoreTime", &NeedBuyCus::BuyNeedMoreTime)
      .Method("BuyGem", &NeedBuyCus::BuyGem)
      .Method("Quit", &NeedBuyCus::Quit);
  // Type and name are passed separately and the compiler cannot check that they belong together:
  // NotFireBoost with the string "BoostFastCook" would compile and tie that name to the wrong
  // class.
  RegisterBoostSlot<NotFireBoost>("NotFireBoost");
  RegisterBoostSlot<BoostDoubleCoin>("BoostDoubleCoin");
  RegisterBoostSlot<BoostFastCook>("BoostFastCook");
  // This key is kind_Boost with an underscore, while BuyBoostShop and BuyBoost use kindBoost.
  // parent1 to parent3 are single fields, so a fourth would need its own member and line.
  ComponentRegistry::Register<ItemBoostShop>("ItemBoostShop")
      .Field("kind_Boost", &ItemBoostShop::kind_Boost)
      .Field("title", &ItemBoostShop::title)
      .Field("icon", &ItemBoostShop::icon)
      .Field("iconType", &ItemBoostShop::iconType)
      .Field("numberCurrent", &ItemBoostShop::numberCurrent)
      .Field("buttonBuy", &ItemBoostShop::buttonBuy)
      .Field("iConLock", &ItemBoostShop::iConLock)
      .Field("infoBoost", &ItemBoostShop::infoBoost)
      .Field("effectFly", &ItemBoostShop::effectFly)
      .Field("parent1", &ItemBoostShop::parent1)
      .Field("parent2", &ItemBoostShop::parent2)
      .Field("parent3", &ItemBoostShop::parent3)
      .Method("ShowPopUpBuy", &ItemBoostShop::ShowPopUpBuy)
      .Method("BuyHeart", &ItemBoostShop::BuyHeart)
      .Method("ShowInfo", &ItemBoostShop::ShowInfo)
      .Method("ClickBoostBtn", &ItemBoostShop::ClickBoostBtn);
  ComponentRegistry::Register<InfoBoost>("InfoBoost")
      .Field("icon", &InfoBoost::icon)
      .Field("title", &InfoBoost::title)
      .Field("textContent", &InfoBoost::textContent)
      .Method("ClosedInfo", &InfoBoost::ClosedInfo);
  ComponentRegistry::Register<BoostShopControler>("BoostShopControler")
      .Field("btnBuy", &BoostShopControler::btnBuy)
      .Field("numberHeart", &BoostShopControler::numberHeart)
      .Method("closeBoostShop", &BoostShopControler::closeBoostShop);
  // The handlers here are ButtonOk and Closed, while BuyBoost uses ClickBuyBoost and ClosedPopup,
  // so a button copied from one popup to the other has to be bound again.
  ComponentRegistry::Register<BuyBoostShop>("BuyBoostShop")
      .Field("kindBoost", &BuyBoostShop::kindBoost)
      .Field("cost", &BuyBoostShop::cost)
      .Field("buyCoinGem", &BuyBoostShop::buyCoinGem)
      .Field("bgBlack", &BuyBoostShop::bgBlack)
      .Field("itemBoost", &BuyBoostShop::itemBoost)
      .Field("title", &BuyBoostShop::title)
      .Field("textContent", &BuyBoostShop::textContent)
      .Method("ButtonOk", &BuyBoostShop::ButtonOk)
      .Method("Closed", &BuyBoostShop::Closed);
  ComponentRegistry::Register<BuyBoostIap>("BuyBoostIap")
      .Field("txtContent", &BuyBoostIap::txtContent)
      .Field("icon", &BuyBoostIap::icon)
      .Field("iconPan", &BuyBoostIap::iconPan)
      .Field("iconX2", &BuyBoostIap::iconX2)
      .Field("iconTime", &BuyBoostIap::iconTime)
      .Field("blurBG", &BuyBoostIap::blurBG)
      .Method("ClickBuy", &BuyBoostIap::ClickBuy)
      .Method("ClosedInfo", &BuyBoostIap::ClosedInfo);
  ComponentRegistry::Register<BuyBoost>("BuyBoost")
      .Field("kindBoost", &BuyBoost::kindBoost)
      .Field("GemShop", &BuyBoost::GemShop)
      .Method("ClickBuyBoost", &BuyBoost::ClickBuyBoost)
      .Method("ClosedPopup", &BuyBoost::ClosedPopup);
  // Not registered through RegisterBoostSlot, so none of the slot keys such as ClickUsed or
  // ClickBuy exist under this name. Its text key is txtNumber, where BoostFastFood uses
  // textNumber.
  ComponentRegistry::Register<BoostTimeCharacter>("BoostTimeCharacter")
      .Field("txtNumber", &BoostTimeCharacter::txtNumber)
      .Field("txtTimer", &BoostTimeCharacter::txtTimer)
      .Field("KeyStopTime", &BoostTimeCharacter::KeyStopTime)
      .Method("StopTimeCharacter", &BoostTimeCharacter::StopTimeCharacter);
  ComponentRegistry::Register<BoostFastFood>("BoostFastFood")
      .Field("textNumber", &BoostFastFood::textNumber)
      .Field("KeyServeFast", &BoostFastFood::KeyServeFast)
      .Method("ServeFast", &BoostFastFood::ServeFast);
  ComponentRegistry::Register<BuyEndless>("BuyEndless")
      .Field("txtCoins", &BuyEndless::txtCoins)
      .Field("GameLost", &BuyEndless::GameLost)
      .Method("ButtonBuy", &BuyEndless::ButtonBuy)
      .Method("BuyCoin", &BuyEndless::BuyCoin)
      .Method("Quit", &BuyEndless::Quit);
  // RegisterGoals and RegisterRating are in the unnamed namespace and can be called only from this
  // source file, so dropping either call would leave its types unregistered.
  RegisterGoals();
  RegisterRating();
}

}  // namespace ze
