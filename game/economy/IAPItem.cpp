/*
 * Turns a press on a buy button into a purchase request and shows what the button sells. Buyable
 * decides from the kind, the starter pack's saved key and the price list; the button's state and
 * the click both go by it. A click also leaves its kind in the static typeIapCurrent, from which
 * the pack-after popup builds its offers.
 */
#include "game/economy/IAPItem.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/core/PrefKeys.h"
#include "game/economy/IAPControler.h"
#include "game/economy/IAPInfo.h"
#include "game/economy/IAPPackAfter.h"
#include "game/economy/UIIAPHandle.h"

namespace ze {

namespace {

// Click events of kinds 0..11: normal, and while the pack-after popup is open.
struct ClickEvents {
  const char* normal;
  const char* basic;
};
// Indexed by the number of the kind, so the rows must keep the enum's order: kind 6,
// IAP_JUNIOR_CHEF_PACK, sends coin_pack_4 and kind 9, IAP_GEM_PACK1, sends gem_pack_4.
constexpr ClickEvents kClick[12] = {
    {"Click_to_buy_gem_pack_1", "Click_gem_pack1_basic"},   {"Click_to_buy_gem_pack_2", "Click_gem_pack2_basic"},
    {"Click_to_buy_gem_pack_3", "Click_gem_pack3_basic"},   {"Click_to_buy_coin_pack_1", "Click_coin_pack1_basic"},
    {"Click_to_buy_coin_pack_2", "Click_coin_pack2_basic"}, {"Click_to_buy_coin_pack_3", "Click_coin_pack3_basic"},
    {"Click_to_buy_coin_pack_4", "Click_coin_pack4_basic"}, {"Click_to_buy_coin_pack_5", "Click_coin_pack5_basic"},
    {"Click_to_buy_coin_pack_6", "Click_coin_pack6_basic"}, {"Click_to_buy_gem_pack_4", "Click_gem_pack4_basic"},
    {"Click_to_buy_gem_pack_5", "Click_gem_pack5_basic"},   {"Click_to_buy_gem_pack_6", "Click_gem_pack6_basic"}};

}  // namespace

bool IAPItem::Buyable(IapProductKind kind) {
  const int k = int(kind);
  if (k < 0 || k > int(IapProductKind::STARTER_PACK)) return false;
  if (kind == IapProductKind::STARTER_PACK && PlayerPrefs::HasKey(PrefKeys::IsBuyStarterPack)) return false;
  const auto& prices = GameSetting::localPriceArray;
  // An empty price closes a product only in a list of all 14 entries. A list of another size
  // leaves the button usable, and the size test also keeps the index in range.
  return prices.size() != size_t(IAPControler::kProducts) || !prices[size_t(k)].empty();
}

void IAPItem::OnEnable() {
  intance = this;
  RefreshInteractable();
  ShowOffer();
}

void IAPItem::ShowOffer() {
  const int k = int(iapType);
  const auto& prices = GameSetting::localPriceArray;
  if (Text* t = txtPrice.get(); t && size_t(k) < prices.size() && !prices[size_t(k)].empty()) t->text = prices[size_t(k)];
  int coins = 0, gems = 0;
  if (!IAPControler::Amounts(k, coins, gems)) return;
  // A zero amount clears its label: 500 coins and 0 gems show "+500" and nothing.
  if (Text* t = txtCoins.get()) t->text = coins > 0 ? "+" + std::to_string(coins) : "";
  if (Text* t = txtGems.get()) t->text = gems > 0 ? "+" + std::to_string(gems) : "";
}

void IAPItem::RefreshInteractable() {
  if (Button* b = GetComponent<Button>()) b->interactable = Buyable(iapType);
}

void IAPItem::ButtonClick() {
  const int k = int(iapType);
  // The answer may have changed since the button was last drawn, so it is asked again and the
  // button redrawn.
  if (!Buyable(iapType)) return RefreshInteractable();
  typeIapCurrent = iapType;
  IAPControler* c = IAPControler::instance.get();
  if (!c) return;
  IAPInfo* panel = GetComponentInParent<IAPInfo>();
  c->BuyProductID(IAPControler::ProductIds()[size_t(k)], panel);
  // The starter pack is kind 12, one past the end of kClick, so it has to leave before the lookup.
  if (iapType == IapProductKind::STARTER_PACK) return GameSetting::LogEvent("Click_button_buy_SP", 1);
  const bool basic = IAPPackAfter::intance.get() != nullptr;
  GameSetting::LogEvent(basic ? kClick[k].basic : kClick[k].normal, 1);
}

void IAPItem::FlyIconReward(int coins, int gems) {
  if (UIIAPHandle* h = UIIAPHandle::EnsureInstance()) h->OnPlayEffect(coins, gems);
}

void IAPItem::CheckShowIapAfter() {
  if (int(typeIapCurrent) >= int(IapProductKind::IAP_COIN_PACK1_X3))
    if (IAPPackAfter* p = IAPPackAfter::intance.get()) p->ClosedPopup();
}

}  // namespace ze
