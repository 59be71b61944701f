/*
 * Slides a confirmation popup in, trades gems for booster uses on OK, then refreshes the shop
 * tile, the booster slot and the top bar that show the result. The fields kindBoost and cost are
 * read when OK is pressed, so they must be set by then. Both OK and cancel end in Close, except
 * when gems are short.
 */
#include "game/economy/BuyBoostShop.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "game/core/GameData.h"
#include "game/economy/BoostSlot.h"
#include "game/economy/ItemBoostShop.h"
#include "game/flow/TopBarMap.h"
#include "game/ui/SoundManager.h"

namespace ze {

void BuyBoostShop::OnEnable() {
  instance = this;
  if (GameObject* b = bgBlack.get()) b->SetActive(true);
  transform()->set_localScale({1, 1, 1});
  Tweens::LocalMoveX(transform(), 0.0f, 0.1f).SetEase(Ease::InOutSine);
}

void BuyBoostShop::ButtonOk() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  if (GameData::GetGems() < cost) {
    if (GameObject* shop = buyCoinGem.get()) shop->SetActive(true);
    gameObject()->SetActive(false);
    return;
  }
  const int number = BoosterNumber(kindBoost);
  if (const BoostSlotSpec* spec = BoostSlot::SpecOf(number)) {
    spec->add(3);
    GameData::AddGems(-cost);
    const size_t i = size_t(kindBoost);
    // The tile list may be shorter than the number of kinds, so the index is checked first.
    if (i < itemBoost.size())
      if (ItemBoostShop* tile = itemBoost[i].get()) tile->updateState();
    if (BoostSlot* slot = BoostSlot::Of(number)) slot->Refresh();
    if (TopBarMap* bar = TopBarMap::instance.get()) bar->updateCoinGem();
  }
  Close();
}

void BuyBoostShop::Closed() {
  Close();
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
}

void BuyBoostShop::Close() {
  if (GameObject* b = bgBlack.get()) b->SetActive(false);
  Ref<GameObject> self(gameObject());
  Tweens::Scale(transform(), 0.0f, 0.18f).SetEase(Ease::InBack).SetUnscaled().OnComplete([self] {
    if (GameObject* g = self.get()) {
      // Parked off to the left so that the next OnEnable has a distance to slide back to x = 0.
      g->transform()->set_localPosition({-1024, 0, 0});
      g->SetActive(false);
    }
  });
}

}  // namespace ze
