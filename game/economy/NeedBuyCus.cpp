/*
 * Presents the continue offer and passes its buttons on to GameManage, the shop or the end screen.
 * OnEnable publishes the popup through intance, pauses the music and puts the game state on pause;
 * Quit lifts that state and picks the lost or won screen from isLost. That flag must be set before
 * the popup is enabled, because OnEnable already uses it to decide whether to fill stars.
 */
#include "game/economy/NeedBuyCus.h"

#include <string>

#include "engine/media/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/flow/TutorialNoel.h"
#include "game/play/GameManage.h"
#include "game/play/TopBar.h"
#include "game/ui/BackgroudMusic.h"
#include "game/ui/SettingSoundMusic.h"
#include "game/ui/SoundManager.h"

namespace ze {

namespace {
using S = GameSetting;

enum class GoalKind { Coins, Hearts, Gems };

// Maps the goal number to the counter it is measured by; numbers not listed count as coins.
GoalKind KindOf(int goal) {
  switch (goal) {
    case 3: case 10: case 13: case 15: return GoalKind::Hearts;
    case 4: case 12: case 14: return GoalKind::Gems;
    default: return GoalKind::Coins;
  }
}

int CountedAmount(int goal) {
  switch (KindOf(goal)) {
    case GoalKind::Hearts: return S::Current_Heart;
    case GoalKind::Gems: return S::Current_Gems;
    case GoalKind::Coins: break;
  }
  return S::Current_Coins;
}
}  // namespace

int NeedBuyCus::NumberStar() {
  if (S::isFinish < 1 || S::isFinish > 15) return 1;
  // With goal 3 and STAR2 at 20, 19 hearts give 1 star and 20 give 2. Goals outside 1 to 15 have
  // returned 1 before any counter is read.
  return CountedAmount(S::isFinish) < S::STAR2 ? 1 : 2;
}

void NeedBuyCus::Start() {
  if (Image* i = icon.get()) {
    switch (KindOf(S::isFinish)) {
      case GoalKind::Hearts: i->sprite.Set("Icon/heart"); break;
      case GoalKind::Gems: i->sprite.Set("Icon/dish-spoon"); break;
      case GoalKind::Coins: break;  // the layout's coin icon stays
    }
  }
  TutorialNoel::EndWithoutKey();
  if (Text* t = txtPriceGem.get()) t->text = std::to_string(kPriceGems);
}

void NeedBuyCus::OnEnable() {
  intance = this;
  if (GameManage* gm = GameManage::instance.get()) gm->_checkGameOver = false;
  // Copies the label already shown in the level's top bar, and keeps its own text if any link to
  // it is absent.
  if (Text* t = txtCoins.get())
    if (GameManage* gm = GameManage::instance.get(); gm && gm->topBar && gm->topBar->txtCoins)
      t->text = gm->topBar->txtCoins->text;
  if (BackgroudMusic* m = BackgroudMusic::Intance.get()) m->PauseMusic();
  updateTextCoinGem();
  S::_gameState = S::GameState::isPause;
  if (AudioSource* a = audio.get()) a->set_volume(SettingSoundMusic::volumSound);
  if (!isLost) {
    const int stars = NumberStar();
    // Fills the first one or two images, bounded by the list so a shorter layout is not overrun.
    for (int i = 0; i < stars && i < int(star.size()); ++i)
      if (Image* s = star[i].get()) s->sprite.Set("StarFull");
  }
}

void NeedBuyCus::updateTextCoinGem() {
  if (Text* t = txtSpoon.get()) t->text = std::to_string(GameData::GetGems());
}

void NeedBuyCus::BuyNeedMoreCus() {
  if (GameManage* gm = GameManage::instance.get()) gm->NeedCusbuy();
}

void NeedBuyCus::BuyNeedMoreTime() {
  if (GameManage* gm = GameManage::instance.get()) gm->NeedTimeBuy();
}

void NeedBuyCus::BuyGem() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  // Both flags are written before ShopShow, so they are in place when the shop opens.
  GameData::shopOpensOnGems = true;
  GameData::shopOpensOnTab3 = false;
  S::ShopShow();
}

void NeedBuyCus::Quit() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  gameObject()->SetActive(false);
  // Resumes only from pause, so a state set by other code in the meantime is kept.
  if (S::_gameState == S::GameState::isPause) S::_gameState = S::GameState::isPlaying;
  GameManage* gm = GameManage::instance.get();
  if (!gm) return;
  if (isLost) gm->GameOver();
  else if (gm->_gameWin) gm->_gameWin->SetActive(true);
}

NeedBuyCus* NeedBuyCus::Open() {
  NeedBuyCus* o = intance.get();
  // intance may still point to a popup that was merely hidden, so its active state is checked too.
  return o && o->gameObject()->activeInHierarchy() ? o : nullptr;
}

}  // namespace ze
