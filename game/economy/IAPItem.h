#pragma once
// A buy button: knows one product kind and asks the store controller to buy it.
#include "engine/object/Component.h"

namespace ze {

// Kinds 0..12 buy products 0..12; the rest are offers without a store product.
enum class IapProductKind : int {
  IAP_25_GEMS, IAP_45_GEMS, IAP_100_GEMS, IAP_2500_COINS, IAP_4500_COINS, IAP_10000_COINS,
  IAP_JUNIOR_CHEF_PACK, IAP_MASTER_CHEF_PACK, IAP_SOUS_CHEF_PACK, IAP_GEM_PACK1, IAP_GEM_PACK2, IAP_GEM_PACK3,
  STARTER_PACK, IAP_5_HEARTS,
  IAP_COIN_PACK1_X3, IAP_COIN_PACK1_X5, IAP_COIN_PACK2_X3, IAP_COIN_PACK2_X5, IAP_COIN_PACK3_X3, IAP_COIN_PACK3_X5,
  IAP_GEM_PACK1_X3, IAP_GEM_PACK1_X5, IAP_GEM_PACK2_X3, IAP_GEM_PACK2_X5, IAP_GEM_PACK3_X3, IAP_GEM_PACK3_X5,
  IAP_COIN_COMBO1_X3, IAP_COIN_COMBO1_X5, IAP_COIN_COMBO2_X3, IAP_COIN_COMBO2_X5, IAP_COIN_COMBO3_X3,
  IAP_COIN_COMBO3_X5, IAP_GEM_COMBO1_X3, IAP_GEM_COMBO1_X5, IAP_GEM_COMBO2_X3, IAP_GEM_COMBO2_X5,
  IAP_GEM_COMBO3_X3, IAP_GEM_COMBO3_X5,
};

class Text;

class IAPItem : public Component {
 public:
  IapProductKind iapType = IapProductKind::IAP_25_GEMS;
  // Optional labels the button fills itself: its price and what it credits.
  Ref<Text> txtPrice, txtCoins, txtGems;
  static inline Ref<IAPItem> intance;
  static inline IapProductKind typeIapCurrent = IapProductKind::IAP_25_GEMS;

  void OnEnable() override;
  void ButtonClick();
  // Disabled for kinds without a product, a product the store does not offer, and the
  // starter pack once owned.
  void RefreshInteractable();
  void ShowOffer();
  static bool Buyable(IapProductKind kind);

  // Starts the reward overlay for a credited purchase.
  static void FlyIconReward(int coins, int gems);
  // Closes the pack-after popup once the reward of one of its offers has played.
  static void CheckShowIapAfter();
};

}  // namespace ze
