/*
 * Fills the booster popup from GameSetting::chooseBoost when it is enabled, sells uses of that
 * booster for gems, and shrinks away on closing. Showing and buying each read chooseBoost for
 * themselves, so it must be set before the popup is enabled and stay unchanged until the purchase.
 * A purchase ends by closing the popup, while a lack of gems leaves it open.
 */
#include "game/economy/BuyBoostIap.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/economy/BoostSlot.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/SoundManager.h"

namespace ze {

using S = GameSetting;

BuyBoostIap* BuyBoostIap::Open() {
  // The reference outlives a closed popup, which is only deactivated, so being visible is tested
  // too.
  BuyBoostIap* p = intance.get();
  return p && p->gameObject()->activeInHierarchy() ? p : nullptr;
}

void BuyBoostIap::OnEnable() {
  intance = this;
  transform()->set_localScale({0, 0, 0});
  Tweens::Scale(transform(), 1.0f, 0.3f).SetEase(Ease::OutBack).SetUnscaled();
  if (GameObject* b = blurBG.get()) b->SetActive(true);
  const std::string* sprite = nullptr;
  const char* id = nullptr;
  switch (S::chooseBoost) {
    case 1: id = "582", sprite = &iconPan; break;
    case 2: id = "584", sprite = &iconX2; break;
    case 3: id = "583", sprite = &iconTime; break;
    default: return;  // the content stays as it was
  }
  if (Text* t = txtContent.get()) t->text = LanguageManager::GetText(id);
  if (Image* i = icon.get()) i->sprite = {*sprite};
}

void BuyBoostIap::ClickBuy() {
  if (GameData::GetGems() <= kPriceGems - 1) {
    GameData::shopOpensOnGems = true;
    GameData::shopOpensOnTab3 = false;
    S::ShopShow();
    return;
  }
  const BoostSlotSpec* spec = BoostSlot::SpecOf(S::chooseBoost);
  // The charge comes before the uses are added: a refused payment returns here with nothing
  // credited.
  if (!spec || !GameData::AddGems(-kPriceGems)) return;
  spec->add(kUses);
  if (BoostSlot* slot = BoostSlot::Of(spec->number)) slot->Refresh();
  S::LogEvent(spec->boughtEvent, 1);
  ClosedInfo();
}

void BuyBoostIap::ClosedInfo() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
  if (GameObject* b = blurBG.get()) b->SetActive(false);
  // The popup may be destroyed during the 0.25 seconds, so the callback holds a Ref and tests it.
  Ref<GameObject> self(gameObject());
  Tweens::Scale(transform(), 0.0f, 0.25f).SetEase(Ease::InBack).SetUnscaled().OnComplete([self] {
    if (GameObject* g = self.get()) g->SetActive(false);
  });
}

}  // namespace ze
