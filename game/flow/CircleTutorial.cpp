/*
 * Runs two 0.5 s timers from OnEnable, which empties the circle and hides the hand again each time
 * the object is enabled.
 */
#include "game/flow/CircleTutorial.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/ui/SoundManager.h"

namespace ze {

void CircleTutorial::OnEnable() {
  elapsed_ = 0;
  if (Image* img = GetComponent<Image>()) img->fillAmount = 0;
  if (SoundManager* s = SoundManager::instance()) s->Sound_CircleTutorial();
  if (hand) {
    hand->SetActive(false);
    Invoke("ShowHand", 0.5f, [this] {
      if (GameObject* h = hand.get()) h->SetActive(true);
    });
  }
}

void CircleTutorial::Update() {
  if (elapsed_ >= 0.5f) return;
  elapsed_ += Time::deltaTime;
  // Doubling makes the fill end at 0.5 s: 0.25 s gives 0.5, and a last frame reaching 0.52 s is
  // capped at 1 instead of 1.04.
  if (Image* img = GetComponent<Image>()) img->fillAmount = std::min(1.0f, elapsed_ * 2);
}

}  // namespace ze
