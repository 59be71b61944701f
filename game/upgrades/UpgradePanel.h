#pragma once
// The item panel of an upgrade screen, one body for the seven restaurants: a tap on a
// tile fills and shows it; Upgrade pays the next rank, then raises the item's level, its
// key and, for stations, its cook time, refreshes the top bar and the tiles, lets a star
// burst over the bought tile and marks the next recommendation. A short wallet opens
// the shop on the missing currency's page. The restaurant's table holds the few steps in
// which the panels differ.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "game/upgrades/UpgradeItems.h"

namespace ze {

class Button;
class Text;
class UpgradeTile;

class UpgradePanel : public Component {
 public:
  static constexpr float kParkX = -1024;  // where the hidden panel waits

  int _typeName = 0;  // the item on show, by enum value
  int setNew = 0;     // the next rank's value: the cook time a station gets
  int _price = 0, _priceGem = 0;
  bool isBought = false;
  Ref<Text> nameItem;
  int idProductItem = 0;
  Ref<GameObject> buyCoin, buyGem, bgBlack;
  Ref<Button> btnUprgade;

  virtual int Restaurant() const = 0;

  void OnEnable() override;
  void Upgrade();
  void Closed();
  void coinsPopupShow();
  void gemPopupShow();

  // Pays and raises the item: false (nothing written) when the wallet is short. The level,
  // key and cook time change only after the payment went through.
  bool Buy(int& newLevel);

  const UpgradeShopInfo* Shop() const { return UpgradeShop(Restaurant()); }

 private:
  void CloseAnimated(float seconds);
  void AfterPurchase(int newLevel);
  void Shortage();
  void Pulse(UpgradeTile* tile, int newLevel, bool atOnce);
  static void Star(UpgradeTile* tile, int newLevel);
};

}  // namespace ze
