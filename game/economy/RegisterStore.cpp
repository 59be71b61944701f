// Component types of the store: shop, offers, reward overlays and the test store's dialog.
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/BuyCoinGem.h"
#include "game/economy/IAPControler.h"
#include "game/economy/IAPInfo.h"
#include "game/economy/IAPItem.h"
#include "game/economy/IAPPackAfter.h"
#include "game/economy/IAPStoreDialog.h"
#include "game/economy/LoadingIAP.h"
#include "game/economy/PackIapController.h"
#include "game/economy/ShopManager.h"
#include "game/economy/StarterPackControler.h"
#include "game/economy/UIEffectCoinIAP.h"
#include "game/economy/UIEffectGem.h"
#include "game/economy/UIIAPHandle.h"
#include "game/economy/UIRewardIAP.h"
#include "game/economy/UIStarterPack.h"
#include "game/online/PushOnLoadScene.h"

namespace ze {

// RegisterEconomyComponents calls this through its own forward declaration, so the signature here
// has to match that one. The key arrayPriceText occurs on three types, IAPControler, IAPInfo and
// IAPPackAfter, each with its own member to fill.
void RegisterStoreComponents() {
  using R = ComponentRegistry;
  R::Register<IAPControler>("IAPControler")
      .Field("arrayPriceText", &IAPControler::arrayPriceText)
      .Method("RestorePurchases", &IAPControler::RestorePurchases);
  // Comes from game/online but is registered with the store types. It exposes no field or method,
  // so content can only name the type.
  R::Register<PushOnLoadScene>("PushOnLoadScene");
  // iapType is filled per instance, so items of this one class can differ by content alone.
  R::Register<IAPItem>("IAPItem")
      .Field("iapType", &IAPItem::iapType)
      .Field("txtPrice", &IAPItem::txtPrice)
      .Field("txtCoins", &IAPItem::txtCoins)
      .Field("txtGems", &IAPItem::txtGems)
      .Method("ButtonClick", &IAPItem::ButtonClick);
  // The key is popupErorrIAP exactly as written here, and CloseError is the only handler of this
  // type.
  R::Register<IAPInfo>("IAPInfo")
      .Field("numReward", &IAPInfo::numReward)
      .Field("arrayCurrencyText", &IAPInfo::arrayCurrencyText)
      .Field("arrayPriceText", &IAPInfo::arrayPriceText)
      .Field("loadingObject", &IAPInfo::loadingObject)
      .Field("popupErorrIAP", &IAPInfo::popupErorrIAP)
      .Field("txtError", &IAPInfo::txtError)
      .Field("productPage", &IAPInfo::productPage)
      .Method("CloseError", &IAPInfo::CloseError);
  // Despite the shared prefix, Tap_btn_onable is a field and Tap_btn_click a method.
  R::Register<ShopManager>("ShopManager")
      .Field("ScreenShop", &ShopManager::ScreenShop)
      .Field("Tap_btn_onable", &ShopManager::Tap_btn_onable)
      .Method("Tap_btn_click", &ShopManager::Tap_btn_click)
      .Method("ClosedPopup", &ShopManager::ClosedPopup)
      .Method("ShowPackAfter", &ShopManager::ShowPackAfter);
  // addMoreCoin and addMoreGem are separate handlers on the same component, next to the isGemPopup
  // field. The key StartterPackShow has a double t, unlike activeStarterPack and starterPack.
  R::Register<BuyCoinGem>("BuyCoinGem")
      .Field("isGemPopup", &BuyCoinGem::isGemPopup)
      .Field("starterPackBtn", &BuyCoinGem::starterPackBtn)
      .Field("starterPack", &BuyCoinGem::starterPack)
      .Method("ClosedPopup", &BuyCoinGem::ClosedPopup)
      .Method("addMoreCoin", &BuyCoinGem::addMoreCoin)
      .Method("addMoreGem", &BuyCoinGem::addMoreGem)
      .Method("activeStarterPack", &BuyCoinGem::activeStarterPack)
      .Method("StartterPackShow", &BuyCoinGem::StartterPackShow);
  R::Register<LoadingIAP>("LoadingIAP").Field("LoadBar", &LoadingIAP::LoadBar);
  // ClickCancel, ClickDecline and Close are three distinct handlers. A button bound to the wrong
  // one of them still finds a valid name, so a mix-up shows only when the dialog is used.
  R::Register<IAPStoreDialog>("IAPStoreDialog")
      .Field("txtProduct", &IAPStoreDialog::txtProduct)
      .Field("txtPrice", &IAPStoreDialog::txtPrice)
      .Field("txtNotice", &IAPStoreDialog::txtNotice)
      .Method("ClickBuy", &IAPStoreDialog::ClickBuy)
      .Method("ClickCancel", &IAPStoreDialog::ClickCancel)
      .Method("ClickDecline", &IAPStoreDialog::ClickDecline)
      .Method("Close", &IAPStoreDialog::Close);
  // closeStarterPack and CheckCloseStaterPack are two methods, and the second key reads Stater,
  // not Starter.
  R::Register<StarterPackControler>("StarterPackControler")
      .Field("rewardCoin", &StarterPackControler::rewardCoin)
      .Field("rewardGem", &StarterPackControler::rewardGem)
      .Field("startPackPrice", &StarterPackControler::startPackPrice)
      .Field("txtTimeOffer", &StarterPackControler::txtTimeOffer)
      .Field("txtPercent", &StarterPackControler::txtPercent)
      .Field("objSale", &StarterPackControler::objSale)
      .Field("objInfor", &StarterPackControler::objInfor)
      .Method("ClickBuy", &StarterPackControler::ClickBuy)
      .Method("OnBack", &StarterPackControler::OnBack)
      .Method("closeStarterPack", &StarterPackControler::closeStarterPack)
      .Method("CheckCloseStaterPack", &StarterPackControler::CheckCloseStaterPack);
  // UIStarterPack inherits this list by name, so a key changed here changes for both types.
  R::Register<UIIAPHandle>("UIIAPHandle")
      .Field("overlayTop", &UIIAPHandle::overlayTop)
      .Field("overlayBottom", &UIIAPHandle::overlayBottom)
      .Field("effectGem", &UIIAPHandle::effectGem)
      .Field("effectCoin", &UIIAPHandle::effectCoin)
      .Field("effectCoinGem", &UIIAPHandle::effectCoinGem)
      .Field("parentEffect", &UIIAPHandle::parentEffect)
      .Method("DesestroyEffect", &UIIAPHandle::DesestroyEffect);
  // Inherit takes the parent by its registered string, so renaming the key UIIAPHandle means
  // changing this argument too; the compiler would not notice a mismatch. The type adds no entries
  // of its own.
  R::Register<UIStarterPack>("UIStarterPack").Inherit("UIIAPHandle");
  // UIEffectGem and UIEffectCoinIAP both name UIEffectCoinGem as their parent and add nothing to
  // it, so their registrations differ only in type and name.
  R::Register<UIEffectGem>("UIEffectGem").Inherit("UIEffectCoinGem");
  R::Register<UIEffectCoinIAP>("UIEffectCoinIAP").Inherit("UIEffectCoinGem");
  R::Register<UIRewardIAP>("UIRewardIAP")
      .Field("txtGem", &UIRewardIAP::txtGem)
      .Field("txtCoin", &UIRewardIAP::txtCoin)
      .Field("imgGem", &UIRewardIAP::imgGem)
      .Field("imgCoin", &UIRewardIAP::imgCoin)
      .Field("yPosition", &UIRewardIAP::yPosition);
  // The only handler closes the popup; this type registers no buying method of its own.
  R::Register<IAPPackAfter>("IAPPackAfter")
      .Field("iapItem", &IAPPackAfter::iapItem)
      .Field("arrayPriceText", &IAPPackAfter::arrayPriceText)
      .Field("rewardCoin", &IAPPackAfter::rewardCoin)
      .Field("rewardGem", &IAPPackAfter::rewardGem)
      .Field("imagePack", &IAPPackAfter::imagePack)
      .Field("txtPack", &IAPPackAfter::txtPack)
      .Field("bgBlue", &IAPPackAfter::bgBlue)
      .Method("ClosedPopup", &IAPPackAfter::ClosedPopup);
  // The field key is PackIap, while the handler closeIapPack has the two words in the other order.
  R::Register<PackIapController>("PackIapController")
      .Field("PackIap", &PackIapController::PackIap)
      .Method("closeIapPack", &PackIapController::closeIapPack);
}

}  // namespace ze
