/*
 * Opens and closes the boost shop panel, showing the heart count in place of the buy button once
 * the life purchase is recorded, and handing control back to the map on close.
 */
#include "game/economy/BoostShopControler.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/flow/MapController.h"
#include "game/ui/SoundManager.h"

namespace ze {

void BoostShopControler::OnEnable() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  instance = this;
  if (PlayerPrefs::GetInt("is_buy_life", 0) == 1) {
    if (Text* t = numberHeart.get()) t->text = std::to_string(GameData::GetHearts());
    if (GameObject* b = btnBuy.get()) b->SetActive(false);
  }
}

void BoostShopControler::closeBoostShop() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
  if (MapController* map = MapController::instance.get()) {
    map->isCountTime = true;
    map->isShowingHandAnimation = false;
  }
  // Cleared here and read again when the 0.2 s shrink ends. If the shop was called again in
  // between, the flag is true and this panel is destroyed; otherwise it is only hidden.
  GameSetting::callBoostShop = false;
  Ref<GameObject> self(gameObject());
  Tweens::Scale(transform(), 0.0f, 0.2f).SetEase(Ease::InBack).SetUnscaled().OnComplete([self] {
    GameObject* g = self.get();
    if (!g) return;
    if (GameSetting::callBoostShop) GameObject::Destroy(g);
    else g->SetActive(false);
  });
}

}  // namespace ze
