/*
 * Sells the next rank of the item that a tile has put on show. Upgrade closes the panel or keeps
 * it according to the restaurant's flow, lets Buy charge the wallet and store the level, then
 * refreshes the screen or deals with a short wallet. Prices, item index and next value must have
 * been filled in by the tile, since they are not looked up again here. Tweens end after the call
 * that started them, so their callbacks hold a Ref and check it first.
 */
#include "game/upgrades/UpgradePanel.h"

#include "engine/anim/Tweens.h"
#include "engine/media/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/flow/TopBarMap.h"
#include "game/ui/SettingSoundMusic.h"
#include "game/ui/SoundManager.h"
#include "game/ui/TweenAnimation.h"
#include "game/upgrades/TutorialUpgrade.h"
#include "game/upgrades/UpgradeManage.h"
#include "game/upgrades/UpgradeTile.h"

namespace ze {

namespace {

void Show(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}

void Clickable(const Ref<Button>& b, bool on) {
  if (Button* x = b.get()) x->interactable = on;
}

}  // namespace

// Undoes what the last close left behind: the scale of 0, the parked position and the disabled
// button.
void UpgradePanel::OnEnable() {
  Clickable(btnUprgade, true);
  Show(bgBlack, true);
  isBought = false;
  const UpgradeShopInfo* shop = Shop();
  transform()->set_localScale({1, 1, 1});
  // Without a table the slide starts at -kParkX, which is +1024, the side opposite to where a
  // closed panel is parked.
  transform()->set_localPosition({shop ? shop->showFromX : -kParkX, 0, 0});
  TweenAnimation::MoveXToCenter(gameObject(), 0);
}

void UpgradePanel::CloseAnimated(float seconds) {
  Ref<GameObject> self(gameObject());
  // Parking and hiding wait for the end of the shrink; deactivating at once would cut the
  // animation off. The next activation runs OnEnable, which restores the scale.
  Tweens::Scale(transform(), 0.0f, seconds).SetEase(Ease::InBack).SetUnscaled().OnComplete([self] {
    if (GameObject* g = self.get()) {
      g->transform()->set_localPosition({kParkX, 0, 0});
      g->SetActive(false);
    }
  });
}

void UpgradePanel::Closed() {
  Show(bgBlack, false);
  const UpgradeShopInfo* shop = Shop();
  CloseAnimated(shop ? shop->closeSeconds : 0.3f);
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
}

// Also returns false, with nothing spent, for an index outside the table or an item already at its
// last level. On success a level of 1 becomes 2 in the shared variable, in the follower if there
// is one, and under the item's key.
bool UpgradePanel::Buy(int& newLevel) {
  const UpgradeShopInfo* shop = Shop();
  if (!shop || _typeName < 0 || _typeName >= int(shop->items.size())) return false;
  const UpgradeItemInfo& it = shop->items[size_t(_typeName)];
  if (*it.level >= UpgradeTile::kFull) return false;
  if (!GameData::SpendCoinsGems(_price, _priceGem)) return false;
  const int level = *it.level + 1;
  *it.level = level;
  if (it.follower) *it.follower = level;
  PlayerPrefs::SetInt(it.key, level);
  // setNew must hold the next rank's value by now. The tile writes it for the Level and Ingredient
  // views, not for the Value view.
  if (it.cookKey) {
    PlayerPrefs::SetInt(it.cookKey, setNew);
    if (it.cookFloat) *it.cookFloat = float(setNew);
    if (it.cookInt) *it.cookInt = setNew;
  }
  newLevel = level;
  return true;
}

// The flows differ in when the panel closes: StayOpen waits until the purchase has gone through,
// the others start closing before Buy is tried, and CloseAgain starts a second close after it.
void UpgradePanel::Upgrade() {
  const UpgradeShopInfo* shop = Shop();
  if (!shop || _typeName < 0 || _typeName >= int(shop->items.size())) return;
  const bool stayOpen = shop->flow == BuyFlow::StayOpen;
  // Disabled before anything is paid, so a second tap while the panel closes does not buy another
  // rank. Shortage and OnEnable turn it on again.
  Clickable(btnUprgade, false);
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  if (!stayOpen) {
    Show(bgBlack, false);
    CloseAnimated(0.3f);
  }
  // Full already: nothing to buy (the third restaurant's panel stays, its button off).
  if (*shop->items[size_t(_typeName)].level >= UpgradeTile::kFull) return;
  int newLevel = 0;
  if (Buy(newLevel)) {
    isBought = true;
    if (shop->flow == BuyFlow::CloseAgain) CloseAnimated(0.3f);
    AfterPurchase(newLevel);
    if (stayOpen || shop->flow == BuyFlow::CloseAgain) Show(bgBlack, false);
    if (stayOpen) {
      CloseAnimated(0.3f);
      Clickable(btnUprgade, false);
    }
    return;
  }
  // During the tutorial a failed purchase does not lead to the shop. A CloseAtOnce panel is
  // already closing; the others are closed quickly here.
  if (TutorialUpgrade::isTutorial) {
    if (shop->flow != BuyFlow::CloseAtOnce) {
      Show(bgBlack, false);
      CloseAnimated(0.15f);
    }
    return;
  }
  Shortage();
}

// Coins are judged first. At a price of 100 coins and 5 gems, a wallet of 120 coins and 2 gems
// opens the gem page, while 80 coins opens the coin page even if gems are short too. Shop() is
// used unchecked because Upgrade has already returned when there is no table.
void UpgradePanel::Shortage() {
  Clickable(btnUprgade, true);
  // Enough coins means the gems were short.
  GameData::shopOpensOnGems = GameData::GetCoins() >= _price;
  GameData::shopOpensOnTab3 = false;
  if (Shop()->flow == BuyFlow::CloseAgain) {
    if (GameData::shopOpensOnGems)
      gemPopupShow();
    else
      coinsPopupShow();
    return;
  }
  GameSetting::ShopShow();
}

void UpgradePanel::AfterPurchase(int newLevel) {
  if (TopBarMap* bar = TopBarMap::instance.get()) {
    bar->updateCoinGem();
    bar->CheckUpgrade();
  }
  const UpgradeShopInfo* shop = Shop();
  UpgradeManage* screen = UpgradeManage::intance.get();
  std::vector<UpgradeTile*> tiles;
  // These two restaurants' tiles are searched for among the live objects; the others come from the
  // screen's lists.
  if (shop->restaurant == 3 || shop->restaurant == 4) {
    for (UpgradeTile* t : GameObject::FindObjectsOfType<UpgradeTile>())
      if (t->Restaurant() == shop->restaurant) tiles.push_back(t);
  } else if (auto* list = screen ? screen->TilesOf(shop->restaurant) : nullptr) {
    for (const Ref<UpgradeTile>& t : *list)
      if (UpgradeTile* tile = t.get()) tiles.push_back(tile);
  }
  for (size_t i = 0; i < tiles.size(); ++i) {
    UpgradeTile* tile = tiles[i];
    // The bought tile needs the full refresh, which reads back the key Buy has just written. The
    // others change at most in what the smaller wallet can afford, so the refresh without database
    // access is enough.
    if (tile->idProduct == idProductItem) {
      tile->updateGrade();
      Pulse(tile, newLevel, shop->firstTileStarAtOnce && i == 0);
    } else {
      tile->updateState();
    }
  }
  // Must follow the loop: updateState hides the mark on tiles whose order is not 1, so a mark set
  // earlier would be lost.
  if (screen) screen->updateRecomentShow();
}

// Grows the tile to 1.2 and back to 1, 0.3 seconds each way, so the star appears about 0.6 seconds
// after the purchase. The Ref is checked at both steps because the tile may be gone by then.
void UpgradePanel::Pulse(UpgradeTile* tile, int newLevel, bool atOnce) {
  if (atOnce) return Star(tile, newLevel);
  Ref<UpgradeTile> ref(tile);
  Transform* t = tile->transform();
  Tweens::Scale(t, Vector3{1.2f, 1.2f, 1}, 0.3f).SetEase(Ease::InBack).SetUnscaled().OnComplete([ref, newLevel] {
    UpgradeTile* me = ref.get();
    if (!me) return;
    Tweens::Scale(me->transform(), Vector3{1, 1, 1}, 0.3f).SetUnscaled().OnComplete([ref, newLevel] {
      if (UpgradeTile* tile = ref.get()) Star(tile, newLevel);
    });
  });
}

// Without the prefab or an instance there is simply no burst; the purchase is already complete.
void UpgradePanel::Star(UpgradeTile* tile, int newLevel) {
  const Template* tpl = Resources::LoadTemplate("Prefab/starUpgrade");
  if (!tpl) return;
  GameObject* star = GameObject::Instantiate(tpl, tile->transform());
  if (!star) return;
  star->transform()->set_localScale({1, 1, 1});
  star->transform()->set_localPosition({0, 0, 0});
  star->SetActive(true);
  if (AudioSource* a = star->GetComponent<AudioSource>()) {
    a->set_volume(SettingSoundMusic::volumSound);
    // The growing sound belongs to the last level only.
    if (newLevel == UpgradeTile::kFull) {
      a->clip = AudioClip{"Music/upgrade_sound_growing"};
      a->Play();
    }
  }
}

// Both popups open the same shop, so the page flag has to be set before ShopShow.
void UpgradePanel::coinsPopupShow() {
  GameData::shopOpensOnGems = false;
  GameSetting::ShopShow();
}

void UpgradePanel::gemPopupShow() {
  GameData::shopOpensOnGems = true;
  GameSetting::ShopShow();
}

}  // namespace ze
