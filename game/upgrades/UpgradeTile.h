#pragma once
// What every upgrade tile does, whichever restaurant it belongs to: it shows its item's
// level as pictures, the price of the next rank, a lock while the reached level is too
// low and the recommended mark; a tap fills the restaurant's item panel. The restaurant's
// table (UpgradeItems.h) holds where the item's level lives and the few rules in which
// the restaurants differ; the subclasses add the named picture arrays of their items.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/res/Assets.h"
#include "game/core/GameDatabase.h"
#include "game/upgrades/UpgradeItems.h"

namespace ze {

class Image;
class Text;
class UpgradePanel;

class UpgradeTile : public Component {
 public:
  static constexpr int kFull = 3;        // every item's last level
  static constexpr int kFullMarker = 5;  // the child that shows the item is full

  Ref<GameObject> iconLock;
  int levelUnlock = 0;   // reached level the next rank needs
  bool unlock = false;   // the next rank can be bought now (read by the recommendation)
  std::string nameProduct;
  Ref<GameObject> popupInfo;  // the restaurant's item panel
  int idProduct = 0;          // the item's rows in the upgrade table
  std::string pathDatabase;
  DbConnection _conn;  // open only during a lookup
  Ref<Text> txtPrice, txt1, txt2, txt3, txt4, txtPriceCoin, txtPriceGem;
  Sprite enalbe, disable, deActive;
  Ref<GameObject> objPrice, objPriceAll, recoment;
  Ref<UpgradePanel> infoProduct;
  int priceCoin = 0, priceGem = 0, indexRecoment = 0;

  virtual int Restaurant() const = 0;
  virtual int ItemValue() const = 0;
  // The picture array of the tile's item: entries 0-2 by level, entry 4 when full.
  virtual std::vector<Ref<GameObject>>* Pictures() = 0;

  void OnEnable() override { updateGrade(); }
  unsigned PointerHandlers() const override { return kPointerDown; }
  void OnPointerDown(const PointerEvent&) override { Tap(); }

  // Full refresh: level from its key, pictures, price of the next rank, name, state.
  void updateGrade();
  // Lock, affordability and the recommended mark; no database access.
  void updateState();
  void Tap();

  // Opens the game database into _conn; false (logged) when it cannot.
  bool ConnectDB();
  // One row of the restaurant's table into the price, unlock, name and order fields;
  // false when there is none (the fields keep their values).
  bool ReadUpgradeRow(int id, int rank);
  // Column 2 of one row; false when there is none.
  bool ReadValue(int id, int rank, int& value);
  bool ReadValue(int id, int rank, Text* text);

  const UpgradeShopInfo* Shop() const { return UpgradeShop(Restaurant()); }
  const UpgradeItemInfo* Item() const;
  // The item's level as the tile shows it (0 when the tile has no item).
  int Level() const;
  bool Full() const;
  GameObject* FullMarker() const;
  // Restaurant 7's pictures by name: the sprite under "Upgrade7/".
  static Sprite LoadImage(const std::string& name);

 protected:
  // The array of the tile's item in a subclass's table of its picture arrays.
  template <class T, size_t N>
  static std::vector<Ref<GameObject>>* PicturesOf(T* self, std::vector<Ref<GameObject>> T::* const (&byItem)[N]) {
    const int i = self->ItemValue();
    return i >= 0 && i < int(N) ? &(self->*byItem[i]) : nullptr;
  }
  // Fills the panel from the tile; false when the rows for it are missing.
  bool FillPanel(UpgradePanel& panel, bool fryerAsIngredient);
  void ShowPanel();

 private:
  void ShowPictures(int level);
  void SetBackgrounds(const Sprite& look);
  bool Locked() const;
};

}  // namespace ze
