/*
 * Opens the menu panel on Press and pauses the game through Time::timeScale until Release. Press
 * also fades entries according to FoodID1 and FoodID2, and opened_ links the two methods, so
 * Release resumes only what Press paused.
 */
#include "game/play/TapMenu.h"

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/flow/TutorialRes4.h"
#include "game/play/GameManage.h"
#include "game/play/PlayNeighbours.h"

namespace ze {

using S = GameSetting;

void TapMenu::Update() {
  if (isShowingHandAnimation) return;
  timecount += Time::deltaTime;
  if (timecount >= 5) isShowingHandAnimation = true;
}

void TapMenu::Dim(int entry) {
  // An entry missing from the list is skipped, so menuSushi may be shorter than the indexes Press
  // uses.
  if (entry < 0 || entry >= int(menuSushi.size()) || !menuSushi[size_t(entry)]) return;
  GameObject* e = menuSushi[size_t(entry)].get();
  if (auto* img = e->GetComponent<Image>()) img->color = Color{1, 1, 1, 0.39f};
  for (int i = 0; i < e->childCount(); ++i) e->GetChild(i)->SetActive(false);
}

void TapMenu::Press() {
  if (TutorialRes4::isTutorial && TutorialRes4::CurrentStep < 11) return;
  GameManage* gm = GameManage::Find(gm_);
  if (S::_gameState != S::GameState::isPlaying) return;
  if (gm && gm->goldPopup && gm->goldPopup->activeSelf()) return;
  if (panelMenu) panelMenu->SetActive(true);
  Time::timeScale = 0;
  opened_ = true;
  if (TutorialRes4* t = TutorialRes4::instance.get()) {
    t->gameObject()->SetActive(false);
    PlayNeighbours::Finish("TutorialRes4", "TutorialDay2Res4");
  }
  // Entries from this index to 7 are dimmed: FoodID1 3 gives 2, so 2 to 7 fade, while values
  // outside 1 to 5 keep 8 and the loop does nothing.
  int from = 8;
  switch (S::FoodID1) {
    case 1:
    case 2: from = 1; break;
    case 3:
    case 4: from = 2; break;
    case 5: from = 4; break;
  }
  for (int i = from; i <= 7; ++i) Dim(i);
  if (S::FoodID2 <= 1) Dim(8);
}

void TapMenu::Release() {
  if (TutorialRes4::isTutorial && TutorialRes4::CurrentStep < 11) return;
  if (!opened_ || S::_gameState != S::GameState::isPlaying) return;
  opened_ = false;
  if (panelMenu) panelMenu->SetActive(false);
  Time::timeScale = 1;
}

}  // namespace ze
