/*
 * Spends one cupcake from a saved stock to reset the wait of a single customer. A click passes its
 * position to Give, which picks the customer, changes it, launches the flying cake and then stores
 * the lowered stock through SaveCupCake. Start loads the stock, so the shared count and the label
 * begin from the stored value.
 */
#include "game/kitchen/CupCake.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/core/PrefKeys.h"
#include "game/play/GameManage.h"
#include "game/play/LevelRules.h"
#include "game/play/MoveFoodCupCake.h"
#include "game/play/PlayerController.h"

namespace ze {

void CupCake::Start() {
  numberCupCake = PlayerPrefs::GetInt(PrefKeys::NumberCupCake, 5);
  if (Text* t = textNumber.get()) t->text = std::to_string(numberCupCake);
  seated_.reserve(8);  // room for a full counter and more, made before the first use
}

void CupCake::OnPointerClick(const PointerEvent& e) { Give(e.position); }

bool CupCake::Give(Vector2 from) {
  // Only while cupcakes are left: the stock never goes below 0.
  if (numberCupCake < 1) return false;
  GameManage* gm = GameManage::instance.get();
  if (!gm) return false;
  PlayerController* chosen = nullptr;
  // Starting at 0 with a strict comparison leaves out customers whose patience value is 0 or less,
  // and the first of equals wins: values 3, 7, 7 choose the second.
  float longest = 0;
  gm->gameObject()->GetComponentsInChildren<PlayerController>(seated_);
  for (PlayerController* c : seated_)
    if (c->_timePatience > longest) {
      longest = c->_timePatience;
      chosen = c;
    }
  if (!chosen) return false;
  chosen->_timePatience = 0;
  if (LevelRules::CountsHearts(GameSetting::isFinish)) chosen->_isHeart = true;
  // The flight is decoration: without its template the customer is still served and the stock
  // still drops by one.
  if (const Template* tpl = Resources::LoadTemplate(kFlight))
    if (GameObject* flight = GameObject::Instantiate(tpl, transform())) {
      flight->transform()->set_position({from.x, from.y, 0});
      if (auto* m = flight->GetComponent<MoveFoodCupCake>()) m->_target = chosen->transform();
    }
  chosen->cupcakeEat();
  --numberCupCake;
  SaveCupCake();
  return true;
}

void CupCake::SaveCupCake() {
  PlayerPrefs::SetInt(PrefKeys::NumberCupCake, numberCupCake);
  if (Text* t = textNumber.get()) t->text = std::to_string(numberCupCake);
}

}  // namespace ze
