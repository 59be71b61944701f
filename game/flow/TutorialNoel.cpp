#include "game/flow/TutorialNoel.h"

#include "engine/prefs/PlayerPrefs.h"

namespace ze {

void TutorialNoel::Start() {
  isTutorial = true;
  intance = this;
}

void TutorialNoel::RemoveHand() {
  // The hand sits on the customer that brought the lesson, wherever it stands.
  GameObject* hand = GameObject::Find("Canvas/Customer/Character9(Clone)/handNoel");
  if (!hand) hand = GameObject::Find("handNoel");
  if (hand) GameObject::Destroy(hand);
}

void TutorialNoel::Finish() {
  isTutorial = false;
  PlayerPrefs::SetInt("TutorialNoel", 1);
  RemoveHand();
  GameObject::Destroy(gameObject());
}

void TutorialNoel::EndWithoutKey() {
  if (!isTutorial) return;
  isTutorial = false;
  if (TutorialNoel* t = intance.get()) GameObject::Destroy(t->gameObject());
  RemoveHand();
}

}  // namespace ze
