/*
 * Keeps one tile in step with the saved level of its item and hands that item to the panel. The
 * full refresh goes from key to level, pictures and the next rank's row, and ends in updateState,
 * which relies on those fields and can also run alone when just the wallet has changed. A tap goes
 * by the lock icon and full marker last shown, checks the funds where the restaurant's table asks
 * for it, and shows the panel once it could be filled. The level lives behind a pointer in the
 * restaurant's table, so tile and panel share one value.
 */
#include "game/upgrades/UpgradeTile.h"

#include "engine/sys/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameSetting.h"
#include "game/core/PrefsReader.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/SoundManager.h"
#include "game/upgrades/TutorialUpgrade.h"
#include "game/upgrades/UpgradeManage.h"
#include "game/upgrades/UpgradePanel.h"

namespace ze {

namespace {

void Show(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}
void Show(GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
void SetText(const Ref<Text>& t, const std::string& s) {
  if (Text* x = t.get()) x->text = s;
}
std::string Num(int v) { return std::to_string(v); }

}  // namespace

// The item value doubles as the index into the table. A value outside it gives nullptr, on which
// the refreshes and Tap return without doing anything.
const UpgradeItemInfo* UpgradeTile::Item() const {
  const UpgradeShopInfo* shop = Shop();
  int v = ItemValue();
  if (!shop || v < 0 || v >= int(shop->items.size())) return nullptr;
  return &shop->items[size_t(v)];
}

int UpgradeTile::Level() const {
  const UpgradeItemInfo* it = Item();
  return it ? *it->level : 0;
}

bool UpgradeTile::Full() const { return Level() >= kFull; }

// Found by position among the children, so reordering the tile's children would make another
// object the marker.
GameObject* UpgradeTile::FullMarker() const {
  Transform* t = transform()->GetChild(kFullMarker);
  return t ? t->gameObject() : nullptr;
}

Sprite UpgradeTile::LoadImage(const std::string& name) { return Sprite{"Upgrade7/" + name}; }

bool UpgradeTile::ConnectDB() {
  pathDatabase = GameDatabase::ConnectPath();
  return _conn.OpenShared(pathDatabase);
}

// Columns are read by position from "select *", so the column order of the table is part of the
// contract. The table name is joined into the text because SQL cannot bind a name as a parameter;
// id and rank are bound.
bool UpgradeTile::ReadUpgradeRow(int id, int rank) {
  const UpgradeShopInfo* shop = Shop();
  if (!shop || !ConnectDB()) return false;
  const int rows = _conn.Query(std::string("select * from ") + shop->table + " where IdProduct=? and Rank=?",
                              {id, rank}, [&](const DbRow& r) {
                                priceCoin = r.Int(3);
                                levelUnlock = r.Int(4);
                                nameProduct = r.Text(5);
                                priceGem = r.Int(6);
                                indexRecoment = r.Int(7);
                              });
  _conn.Close();
  return rows > 0;
}

bool UpgradeTile::ReadValue(int id, int rank, int& value) {
  const UpgradeShopInfo* shop = Shop();
  if (!shop || !ConnectDB()) return false;
  // Without a matching row the callback does not run and value keeps what the caller put in;
  // FillPanel starts from 0 for that reason.
  const int rows = _conn.Query(std::string("select Value from ") + shop->table + " where IdProduct=? and Rank=?",
                              {id, rank}, [&](const DbRow& r) { value = r.Int(0); });
  _conn.Close();
  return rows > 0;
}

bool UpgradeTile::ReadValue(int id, int rank, Text* text) {
  int v = 0;
  if (!ReadValue(id, rank, v)) return false;
  if (text) text->text = Num(v);
  return true;
}

// At level 2 the Count rule shows pictures 0 and 1, the other rule picture 1 alone; at level 0
// both show none. Where images are named, the level is appended, so a base name "pan" at level 2
// loads "Upgrade7/pan2".
void UpgradeTile::ShowPictures(int level) {
  const UpgradeItemInfo* it = Item();
  std::vector<Ref<GameObject>>* pics = Pictures();
  if (!it || !pics) return;
  for (int i = 0; i < 3 && i < int(pics->size()); ++i) {
    GameObject* p = (*pics)[size_t(i)].get();
    if (!p) continue;
    const bool on = it->pictures == PictureRule::Count ? i < level : i == level - 1;
    p->SetActive(on);
    if (on && Shop()->namedImages && it->imageName)
      for (Image* img : p->GetComponentsInChildren<Image>(true)) img->sprite = LoadImage(it->imageName + Num(level));
  }
  if (pics->size() > 4) Show((*pics)[4], level >= kFull);
}

// The background is the Image on the parent of each price text, so moving a text to another parent
// changes what gets recoloured.
void UpgradeTile::SetBackgrounds(const Sprite& look) {
  for (const Ref<Text>* t : {&txtPrice, &txtPriceCoin})
    if (Text* x = t->get())
      if (GameObject* parent = x->gameObject()->parentObject())
        if (Image* img = parent->GetComponent<Image>()) img->sprite = look;
}

void UpgradeTile::updateGrade() {
  const UpgradeItemInfo* it = Item();
  if (!it) return;
  // A key that was never written counts as level 1. For sushi plates the stored number is first
  // converted to a level, so the shared variable below holds a level in both cases.
  int level = PrefsReader::GetInt(it->key, 1);
  if (it->sushiPlates) level = SushiPlateLevel(level);
  *it->level = level;
  if (it->follower) *it->follower = level;
  ShowPictures(level);
  if (level < kFull) {
    // The row of the next rank supplies price and required level: at level 2 it is the row of rank
    // 3. A full item has no next rank, hence the branch.
    ReadUpgradeRow(idProduct, level + 1);
    // A price without gems uses the single price object, one with gems the combined object. Both
    // coin labels are filled below, whichever object is visible.
    const bool single = priceGem < 1;
    Show(objPriceAll, !single);
    Show(objPrice, single);
    std::string price = Num(priceCoin);
    const UpgradeShopInfo* shop = Shop();
    // Replaces the "0" for the table's first item when it costs neither coins nor gems.
    if (single && priceCoin == 0 && ItemValue() == 0 && shop->freeText)
      price = shop->freeTextLocalised ? LanguageManager::GetText(shop->freeText) : shop->freeText;
    SetText(txtPrice, price);
    SetText(txtPriceCoin, Num(priceCoin));
    SetText(txtPriceGem, Num(priceGem));
  } else {
    Show(objPriceAll, false);
    Show(objPrice, false);
  }
  // Comes after the row lookup because that also writes nameProduct; a translated name has to win
  // over the one from the database.
  if (it->textKey) nameProduct = LanguageManager::GetText(it->textKey);
  if (Transform* label = transform()->Find("Name"))
    if (Text* t = label->gameObject()->GetComponent<Text>()) t->text = nameProduct;
  // Needs the prices, required level and order read above, so it cannot move ahead of them.
  updateState();
  if (Shop()->centerPrices)
    for (const Ref<Text>* t : {&txtPrice, &txtPriceCoin, &txtPriceGem})
      if (Text* x = t->get()) {
        Vector3 p = x->transform()->localPosition();
        x->transform()->set_localPosition({p.x, 0, p.z});
      }
}

// The required level itself is enough: with levelUnlock 5, level 4 is locked and level 5 is open.
// Some tables also treat a reached level of 0 as unlocked.
bool UpgradeTile::Locked() const {
  if (Shop()->reachedZeroUnlocked && GameSetting::Num_Levels == 0) return false;
  return GameSetting::Num_Levels < levelUnlock;
}

// Later steps overwrite the backgrounds of earlier ones, so the order sets the priority: lock or
// affordability first, the recommended look last.
void UpgradeTile::updateState() {
  if (!Item()) return;
  if (Full()) {
    // Nothing left to buy: no lock, no mark, no price, never recommended.
    indexRecoment = 0;
    unlock = true;
    Show(iconLock, false);
    Show(recoment, false);
    Show(objPrice, false);
    Show(objPriceAll, false);
    Show(FullMarker(), true);
    return;
  }
  Show(FullMarker(), false);
  if (Locked()) {
    SetBackgrounds(deActive);
    Show(iconLock, true);
    unlock = false;
  } else {
    Show(iconLock, false);
    unlock = true;
    SetBackgrounds(enalbe);
    // One short currency is enough for the inactive look. unlock stays true, so a tile that is too
    // expensive can still be recommended.
    if (GameData::GetCoins() < priceCoin || GameData::GetGems() < priceGem) SetBackgrounds(deActive);
  }
  // Order 1 gets its mark right here. Higher orders lose theirs and depend on the screen's
  // updateRecomentShow to put it back.
  if (indexRecoment == 1) {
    Show(recoment, true);
    SetBackgrounds(disable);
  } else {
    Show(recoment, false);
  }
}

void UpgradeTile::Tap() {
  if (!Item()) return;
  // Decides by the visible icon, not by Locked(), so a tap matches what the last updateState
  // showed.
  if (iconLock && iconLock->activeSelf()) {
    UpgradeManage* shop = UpgradeManage::intance.get();
    if (GameObject* popup = shop ? shop->PopupInfo.get() : nullptr) {
      popup->SetActive(true);
      if (Transform* title = popup->transform()->Find("title"))
        if (Text* t = title->gameObject()->GetComponent<Text>()) t->text = nameProduct;
    }
    return;
  }
  if (GameObject* full = FullMarker(); full && full->activeSelf()) return;
  const FundsCheck check = Shop()->funds;
  // With any other setting the panel opens in spite of a short wallet, and the shortage comes up
  // when Upgrade tries to pay.
  if (check == FundsCheck::Always || (check == FundsCheck::OutsideTutorial && !TutorialUpgrade::isTutorial)) {
    // Coins come before gems, so a wallet short of both is sent to the coins.
    if (GameData::GetCoins() < priceCoin) {
      GameData::shopOpensOnGems = GameData::shopOpensOnTab3 = false;
      GameSetting::coinsPopupShow();
      return;
    }
    if (GameData::GetGems() < priceGem) {
      GameData::shopOpensOnGems = true;
      GameData::shopOpensOnTab3 = false;
      GameSetting::gemPopupShow();
      return;
    }
  }
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  UpgradePanel* panel = popupInfo ? popupInfo->GetComponent<UpgradePanel>() : nullptr;
  // Filling comes first: when the next rank's row is missing, the panel stays hidden instead of
  // showing an earlier item.
  if (!panel || !FillPanel(*panel, false)) return;
  ShowPanel();
}

void UpgradeTile::ShowPanel() {
  if (GameObject* p = popupInfo.get()) p->SetActive(true);
}

bool UpgradeTile::FillPanel(UpgradePanel& panel, bool fryerAsIngredient) {
  const UpgradeItemInfo* it = Item();
  const int level = Level();
  int next = 0, current = 0;
  // The panel offers the next rank; without its row there is nothing to sell.
  if (!it || !ReadValue(idProduct, level + 1, next)) {
    Log::Warning("no upgrade row for item " + Num(idProduct) + " rank " + Num(level + 1));
    return false;
  }
  const bool hasCurrent = ReadValue(idProduct, level, current);
  infoProduct = &panel;
  panel._price = priceCoin;
  panel._priceGem = priceGem;
  panel.idProductItem = idProduct;
  if (Text* n = panel.nameItem.get()) n->text = nameProduct;
  panel._typeName = ItemValue();
  // A missing row for the current level, as can happen at level 0, is shown as "0" and does not
  // stop the sale.
  const std::string cur = hasCurrent ? Num(current) : "0";
  UpgradeView view = it->view;
  if (fryerAsIngredient) view = UpgradeView::Ingredient;
  // For level 1 with values 10 now and 8 next, the Level view writes 1, 2, 10 and 8 into txt1 to
  // txt4. The other two write 10 and 8 into txt1 and txt2 and blank the rest, which may still hold
  // another item's text.
  switch (view) {
    case UpgradeView::Level:
      SetText(txt1, Num(level));
      SetText(txt2, Num(level + 1));
      SetText(txt3, cur);
      SetText(txt4, Num(next));
      panel.setNew = next;
      break;
    case UpgradeView::Value:
      SetText(txt3, "");
      SetText(txt4, "");
      // For sushi plates the stored values are turned into plate counts before they are shown.
      SetText(txt1, it->sushiPlates ? Num(SushiPlateCount(current)) : cur);
      SetText(txt2, it->sushiPlates ? Num(SushiPlateCount(next)) : Num(next));
      break;
    case UpgradeView::Ingredient:
      SetText(txt3, "");
      SetText(txt4, "");
      // With ingredientZeroText, level 0 shows "0" even if the table has a value for rank 0.
      SetText(txt1, level < 1 && Shop()->ingredientZeroText ? "0" : cur);
      SetText(txt2, Num(next));
      panel.setNew = next;
      break;
  }
  return true;
}

}  // namespace ze
