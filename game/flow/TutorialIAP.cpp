/*
 * Treats the mere presence of the "TutorialIAP" key as the done mark, tested at start and written
 * before the lesson's object is destroyed.
 */
#include "game/flow/TutorialIAP.h"

#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"

namespace ze {

void TutorialIAP::Start() {
  if (!PlayerPrefs::HasKey("TutorialIAP")) return;
  gameObject()->SetActive(false);  // not even drawn once
  GameObject::Destroy(gameObject());
}

void TutorialIAP::FinishTutorialIAP() {
  PlayerPrefs::SetInt("TutorialIAP", 1);
  GameObject::Destroy(gameObject());
}

}  // namespace ze
