/*
 * Drains a filled image frame by frame, with its fillAmount as the record of the patience left.
 * Raising ResetTime refills the bar on the next Update, and the two passed flags let each picture
 * change happen once per fill.
 */
#include "game/play/CountTimeOrder.h"

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/play/PlayerController.h"

namespace ze {

void CountTimeOrder::OnEnable() {
  // Content files cannot name the image type, so the bar makes itself a filled one.
  if (img) img->type = ImageType::Filled;
  ResetTime = true;
  passedHalf = passedQuarter = false;
  PlayerController* p = _playerControl.get();
  if (heart) heart->SetActive(p && p->_isHeart);
}

void CountTimeOrder::Update() {
  Image* bar = img.get();
  if (!bar) return;
  if (ResetTime) {
    bar->sprite.Set("barfull");
    bar->fillAmount = 1;
    ResetTime = passedHalf = passedQuarter = false;
  }
  if (bar->fillAmount < 0.5f && !passedHalf) {
    if (heart) heart->SetActive(false);
    // The flag on the customer falls together with the picture, so the heart is lost and not
    // merely hidden.
    if (PlayerController* p = _playerControl.get()) p->_isHeart = false;
    bar->sprite.Set("bar50");
    passedHalf = true;
  }
  if (bar->fillAmount < 0.25f && !passedQuarter) {
    bar->sprite.Set("bar20");
    passedQuarter = true;
  }
  PlayerController* p = _playerControl.get();
  bool frozen = p && p->isStopTime;
  // With _TimeWait 30 and _fillmount 1 the bar loses 1/30 a second and reaches one half after 15
  // s. The test for a positive wait also prevents a division by zero.
  if (!GameSetting::isTutorial() && !frozen && _TimeWait > 0)
    bar->fillAmount -= _fillmount / _TimeWait * Time::deltaTime;
}

}  // namespace ze
