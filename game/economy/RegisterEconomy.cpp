// Component types of this folder, by the names content files use.
#include "engine/res/ComponentRegistry.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/BoostDoubleCoin.h"
#include "game/economy/BoostFastCook.h"
#include "game/economy/BoostFastFood.h"
#include "game/economy/BoostTimeCharacter.h"
#include "game/economy/BuyBoost.h"
#include "game/economy/BuyBoostIap.h"
#include "game/economy/BuyEndless.h"
#include "game/economy/NotFireBoost.h"
#include "game/economy/NeedBuyCus.h"
#include "game/economy/RewardPromote.h"

namespace ze {

namespace {
// The three level-start booster slots share their fields and buttons.
template <class Slot>
void RegisterBoostSlot(const char* name) {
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
}  // namespace

void RegisterEconomyComponents() {
  ComponentRegistry::Register<RewardPromote>("RewardPromote")
      .Field("numberCoins", &RewardPromote::numberCoins)
      .Field("numberGems", &RewardPromote::numberGems)
      .Field("keySave", &RewardPromote::keySave);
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
  RegisterBoostSlot<NotFireBoost>("NotFireBoost");
  RegisterBoostSlot<BoostDoubleCoin>("BoostDoubleCoin");
  RegisterBoostSlot<BoostFastCook>("BoostFastCook");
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
}

}  // namespace ze
