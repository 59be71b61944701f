/*
 * Hides the rate button unless the prompt came from the rating flow, and on a click asks for a
 * review or opens the store page.
 */
#include "game/economy/ButtonRate.h"

#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/economy/RatingManager.h"
#include "game/economy/RatingPopup.h"
#include "game/ui/SoundManager.h"
#include "platform/NativeReviewRequest.h"

namespace ze {

void ButtonRate::Start() {
  if (!RatingPopup::fromRate) gameObject()->SetActive(false);
}

void ButtonRate::SendRate() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  // The native request is preferred. If the store page fails to open, the method returns early, so
  // the button stays and the player is not marked as having rated.
  if (NativeReviewRequest::Available()) NativeReviewRequest::RequestReview();
  else if (!RatingManager::OpenStorePage()) return;
  PlayerPrefs::SetInt("isAlreadyRateGame", 1);
  gameObject()->SetActive(false);
}

}  // namespace ze
