/*
 * Sells three uses of the booster named in kindBoost, or leads to the gem shop when the gems do
 * not suffice. The name is turned into a number, which finds both the booster's table and its live
 * slot.
 */
#include "game/economy/BuyBoost.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/economy/BoostSlot.h"
#include "game/ui/SoundManager.h"

namespace ze {

namespace {
int NumberOf(const std::string& kind) {
  if (kind == "NotFire") return 1;
  if (kind == "DoubleCoin") return 2;
  if (kind == "FastCook") return 3;
  // Zero has no table in SpecOf, so an unknown name sells nothing.
  return 0;
}
}  // namespace

void BuyBoost::OnEnable() {
  instance = this;
  Tweens::Scale(transform(), 1.0f, 0.2f).SetEase(Ease::OutBack).SetUnscaled();
}

void BuyBoost::ClickBuyBoost() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  // Exactly 5 gems are enough: 5 leaves 0, and 12 leaves 7.
  if (GameData::GetGems() < kPriceGems) {
    if (GameObject* shop = GemShop.get()) shop->SetActive(true);
    // Scaled to nothing so that the next OnEnable grows the popup from zero.
    transform()->set_localScale({0, 0, 0});
  } else if (const BoostSlotSpec* spec = BoostSlot::SpecOf(NumberOf(kindBoost)); spec && spec->count() == 0) {
    spec->add(3);
    GameData::AddGems(-kPriceGems);
    // The wallet rolls the map top bar's gems to the new balance.
    if (BoostSlot* slot = BoostSlot::Of(spec->number)) slot->Refresh();
  }
  gameObject()->SetActive(false);
}

void BuyBoost::ClosedPopup() {
  Ref<GameObject> self(gameObject());
  Tweens::Scale(transform(), 0.0f, 0.2f).SetEase(Ease::InBack).SetUnscaled().OnComplete([self] {
    if (GameObject* g = self.get()) g->SetActive(false);
  });
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
}

}  // namespace ze
