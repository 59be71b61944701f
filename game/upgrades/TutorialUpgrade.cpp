/*
 * Shows one tutorial panel at a time and, at the end, stores the completion and clears the shared
 * flag.
 */
#include "game/upgrades/TutorialUpgrade.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/PrefKeys.h"

namespace ze {

void TutorialUpgrade::Start() {
  instance = this;
  if (isTutorial) SetStep(0);
}

void TutorialUpgrade::SetStep(int step) {
  currentStep = step;
  // Other steps are recorded without touching the panels: after step 3, step 4 leaves panel 3
  // showing.
  if (step >= 0 && step <= 3) ActiveStep(step);
}

void TutorialUpgrade::ActiveStep(int index) {
  for (size_t i = 0; i < Tutorial.size(); ++i)
    if (GameObject* g = Tutorial[i].get()) g->SetActive(int(i) == index);
}

void TutorialUpgrade::FinishTutorial() {
  PlayerPrefs::SetInt(PrefKeys::TutorialUpgrade, 1);
  isTutorial = false;
  gameObject()->SetActive(false);
}

}  // namespace ze
